#include "support/bot_side.h"

BotSide AddBotSide(bool lasting) {
    GameObject& object = GameObject::Create("BotChatNoir");
    BotSide side{object.Add<BotChatNoir>(),  object.Add<BotSparthen>(), object.Add<BotBuild>(),
                 object.Add<BotPollution>(), object.Add<BotSpawn>(),    object.Add<BotUpgrader>()};
    BotChatNoir& controller = *side.controller;
    controller.aIsolo = !lasting;
    controller.botPlaying = true;
    controller.botSparthen = side.wallet;
    controller.botBuild = side.builder;
    controller.botPollution = side.gauge;
    controller.botSpawn = side.planner;
    controller.botUpgrader = side.upgrader;
    side.planner->botSparthen = side.upgrader->botSparthen = side.wallet;
    side.planner->botBuild = side.upgrader->botBuider = side.builder;
    return side;
}

Ref<GameObject> GrowBotTree(Battle& game, BotSide& side, TreeCode tree, Cell cell) {
    const Ref<GameObject> grown = GrowOpposing(game, tree, cell);
    // The builder's kinds follow the tree codes, from 0.
    side.builder->grownDefendingTreeList.push_back({static_cast<int>(tree) - 1, grown, grown->Position()});
    return grown;
}

void GrowBotTrees(Battle& game, BotSide& side, int count) {
    constexpr int kTreesARow = 6;
    for (int tree = 0; tree < count; ++tree)
        GrowBotTree(game, side, TreeCode::arrowTree, {2 * (tree % kTreesARow), 2 * (tree / kTreesARow)});
}
