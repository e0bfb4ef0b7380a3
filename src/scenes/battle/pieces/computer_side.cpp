/*
 * Creates a computer opponent on an object of its own. The controller comes first, then its
 * behaviours are added beside it and wired together, and last the wallet takes the starting sum
 * and income pace of the battle. Battle scenes pass their own setup, while the online seat starts
 * from a default one.
 */
#include "scenes/battle/pieces/computer_side.h"

#include "opponent/bot_build.h"
#include "opponent/bot_pollution.h"
#include "opponent/bot_sparthen.h"
#include "opponent/bot_spawn.h"
#include "opponent/bot_upgrader.h"
#include "scenes/balance/bot_profiles.h"
#include "scenes/balance/card_set.h"

namespace {

BotChatNoir& AddComputer(const BattleSetup& setup, bool solo, BotLvl level) {
    GameObject& object = GameObject::Create("BotChatNoir");
    auto& controller = object.Add<BotChatNoir>();
    controller.aIsolo = solo;
    controller.aiLvl = level;
    controller.botBehaviour = BotProfiles::Get().full;
    controller.botBehaviourHalf = BotProfiles::Get().half;
    controller.lvl1Sprite = Sprite::Load("ranks/rank_1");
    controller.lvl2Sprite = Sprite::Load("ranks/rank_2");
    AddComputerBehaviours(controller);
    // These two lines need the wallet that AddComputerBehaviours has just stored in the
    // controller.
    controller.botSparthen->startSparthen = setup.startSparthen;
    controller.botSparthen->cooldown = setup.incomeSeconds;
    return controller;
}

}  // namespace

void AddComputerBehaviours(BotChatNoir& controller) {
    GameObject& object = controller.gameObject();
    // The wallet is made first because the builder, the planner and the upgrader all spend through
    // the same one.
    auto& wallet = *(controller.botSparthen = object.Add<BotSparthen>());
    controller.botPollution = object.Add<BotPollution>();

    auto& builder = *(controller.botBuild = object.Add<BotBuild>());
    builder.botSparthen = wallet;
    DressBotBuild(builder);

    auto& planner = *(controller.botSpawn = object.Add<BotSpawn>());
    planner.botSparthen = wallet;
    planner.botBuild = builder;
    // The planner keeps addresses of the cards in the shared set, so those cards must not move
    // while it lives.
    for (const auto& [code, card] : CardSet::Get().wardens) planner.ennemyData.push_back(&card);

    auto& upgrader = *(controller.botUpgrader = object.Add<BotUpgrader>());
    upgrader.botBuider = builder;
    upgrader.botSparthen = wallet;
}

BotChatNoir& AddComputerSide(const BattleScene& battle, bool solo, BotLvl level) {
    return AddComputer(battle.setup, solo, level);
}

void AddOnlineComputer() {
    // A controller that already exists keeps the seat, so calling this again adds no second one.
    if (!BotChatNoir::botChatNoir) AddComputer(BattleSetup{}, false, BotLvl::stupidBot);
}
