#include "support/bot_side.h"

#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "scenes/balance/bot_profiles.h"

BotChatNoir& AddBotSide(BotLvl level, float sparthen) {
    GameObject& object = GameObject::Create("BotChatNoir");
    auto& bot = object.Add<BotChatNoir>();
    bot.aIsolo = true;
    bot.botPlaying = true;
    auto& wallet = object.Add<BotSparthen>();
    wallet.startSparthen = wallet.currentSparthen = sparthen;
    auto& builder = object.Add<BotBuild>();
    DressBotBuild(builder);
    builder.botSparthen = wallet;
    builder.botPlayer = {.botName = "Moss", .botLvl = level};
    bot.botBuild = builder;
    bot.botPollution = object.Add<BotPollution>();
    bot.botSparthen = wallet;
    return bot;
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
    for (const Ref<GameObject>& start : FindAllByTag(Tag::kStart)) {
        if (start->IsAtOrBelow(*bot.botGround)) bot.botSpawnStart = start;
    }
    bot.botBuild->InitializeBotBuilder();
}
