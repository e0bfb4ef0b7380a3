/*
 * Makes a computer opponent for tests in two stages. AddBotSide creates the controller and its
 * behaviours while the scene is being built; WireBotSide needs the loaded battle, whose opponent's
 * ground, life and folders it hands to the controller. Trees can be grown for it after that.
 */
#include "support/bot_side.h"

#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "scenes/battle/pieces/computer_side.h"

BotSide AddBotSide(bool lasting) {
    auto& controller = GameObject::Create("BotChatNoir").Add<BotChatNoir>();
    controller.aIsolo = !lasting;
    controller.botPlaying = true;
    AddComputerBehaviours(controller);
    return {controller,          controller.botSparthen, controller.botBuild, controller.botPollution,
            controller.botSpawn, controller.botUpgrader};
}

BotChatNoir& AddBotSide(BotLvl level, float sparthen) {
    const BotSide side = AddBotSide();
    // Both amounts are set, so the wallet holds the money whether or not it has already started.
    side.wallet->startSparthen = side.wallet->currentSparthen = sparthen;
    side.builder->botPlayer = {.botName = "Moss", .botLvl = level};
    return *side.controller;
}

void WireBotSide(Battle& game) {
    game.engine.MakeCurrent();
    BotChatNoir& bot = *BotChatNoir::botChatNoir;
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    bot.botGround = battle.myOpponentGroundParent;
    bot.botZivozudlife = battle.myOpponentZivozudLife;
    bot.botTreeFolder = battle.myOpponentTreeFile;
    bot.botSpawnFolder = battle.myOpponentSpawnFile;
    bot.botMapGridVorl = bot.botGround->GetInChildren<GridVorl>();
    // Both grounds may have a start, so only one that lies under the bot's ground is taken.
    for (const Ref<GameObject>& start : FindAllByTag(Tag::kStart)) {
        if (start->IsAtOrBelow(*bot.botGround)) bot.botSpawnStart = start;
    }
    // Comes last, when the grid and the folders are set.
    bot.botBuild->InitializeBotBuilder();
}

Ref<GameObject> GrowBotTree(Battle& game, BotSide& side, TreeCode tree, Cell cell) {
    const Ref<GameObject> grown = GrowOpposing(game, tree, cell);
    // The builder's kinds follow the tree codes, from 0.
    side.builder->grownDefendingTreeList.push_back({static_cast<int>(tree) - 1, grown, grown->Position()});
    return grown;
}

void GrowBotTrees(Battle& game, BotSide& side, int count) {
    constexpr int kTreesARow = 6;
    // Six trees of two cells a row: tree 7 stands on column 2 * (7 % 6) = 2 and row 2 * (7 / 6) =
    // 2.
    for (int tree = 0; tree < count; ++tree)
        GrowBotTree(game, side, TreeCode::arrowTree, {2 * (tree % kTreesARow), 2 * (tree / kTreesARow)});
}
