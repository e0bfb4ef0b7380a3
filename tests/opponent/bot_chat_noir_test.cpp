/*
 * Checks which controller holds the static botChatNoir pointer as scenes change, how wins over its
 * profile are recorded, and which balance files are refused. The first two tests add controllers
 * through the battle's hook, load scenes and look at the pointer again. The last one needs no
 * battle and reads the profiles straight from a stage's files.
 */
#include "opponent/bot_chat_noir.h"

#include <gmock/gmock.h>

#include "battle/base/zivozud_life.h"
#include "profile/player_data.h"
#include "scenes/balance/bot_profiles.h"
#include "support/battle.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// The solo flag decides how long the controller lives: with it set the controller ends with its
// scene, without it it goes on into the next.
BotChatNoir& AddController(const std::string& name, bool solo) {
    auto& bot = GameObject::Create(name).Add<BotChatNoir>();
    bot.aIsolo = solo;
    bot.botPlaying = true;
    bot.botName = "Moss";
    return bot;
}

TEST(BotChatNoir, TheFirstLiveControllerStaysTheOneAndALaterOneRemovesItself) {
    Battle game({.add = [](BattleScene&) {
        AddController("Solo", true);
        AddController("Second", true);
    }});
    EXPECT_EQ(BotChatNoir::botChatNoir->gameObject().Name(), "Solo");
    EXPECT_FALSE(FindByName("Second"));

    game.Load("Lobby");
    game.Frames(2);
    EXPECT_FALSE(BotChatNoir::Playing()) << "a solo controller ends with its scene";
    game.engine.MakeCurrent();
    ASSERT_TRUE(BotChatNoir::botChatNoir) << "the lobby has a controller of its own";
    // Kept only to compare identity, to show that the newcomer did not take its place.
    const BotChatNoir* lobbys = BotChatNoir::botChatNoir;
    AddController("Next", false);
    // A frame has to pass before the newcomer is gone.
    game.Frames();
    EXPECT_EQ(BotChatNoir::botChatNoir.Get(), lobbys);
    EXPECT_FALSE(FindByName("Next"));
}

TEST(BotChatNoir, EachWinOverAProfileCountsOnItsOneRecord) {
    // With one life on the other side, a single warden that gets through wins the battle.
    Battle game({.setup = {.opponentLives = 1}, .add = [](BattleScene&) { AddController("Kept", false); }});
    for (int battle = 0; battle < 2; ++battle) {
        game.engine.MakeCurrent();
        BotChatNoir::botChatNoir->botPlaying = true;  // as its takeover of the waiting room's seat does
        Send(game, WardenCode::spikeep, 1);
        ASSERT_TRUE(game.UntilControl("Continue", 40));
        game.Tap("Continue");
        ASSERT_TRUE(game.UntilScene("Lobby", 5));
        game.Load(Battle::kSceneName);
        game.Frames(2);
    }
    EXPECT_EQ(BotChatNoir::botChatNoir->gameObject().Name(), "Kept") << "it lasts from one battle to the next";
    // Two wins must give one entry with a count of 2, not two entries; the matcher also fails on
    // any additional record.
    EXPECT_THAT(PlayerDATA::playerData->botTrackerList, ElementsAre(FieldsAre("Moss", 0, 2, false)));
}

TEST(BotChatNoir, ProfilesAreReadAndCheckedFromTheBalanceFile) {
    Stage shipped;
    const BotProfiles& profiles = BotProfiles::Get();
    EXPECT_EQ(profiles.full.size(), profiles.half.size());
    EXPECT_THAT(profiles.full.front(), FieldsAre(false, "Pebble", BotLvl::stupidBot));

    // Each file breaks one rule: a level that does not exist, an empty list, and two full profiles
    // against one half profile. The second text is a part of the error expected.
    const std::pair<const char*, const char*> broken[] = {
        {R"({"full": [{"name": "A", "level": "sapling"}], "half": [{"name": "B", "level": "leaf"}]})",
         "must be one of"},
        {R"({"full": [{"name": "A", "level": "leaf"}], "half": []})", "must hold a profile"},
        {R"({"full": [{"name": "A", "level": "leaf"}, {"name": "C", "level": "leaf"}],
             "half": [{"name": "B", "level": "leaf"}]})",
         "as many profiles"},
    };
    for (const auto& [file, problem] : broken) {
        // A new stage for each case, so one broken file cannot affect the next.
        Stage stage;
        stage.WriteAsset("balance/bots.json", file);
        EXPECT_THAT(ErrorOf([] { BotProfiles(); }), testing::HasSubstr(problem)) << file;
    }
}

}  // namespace
