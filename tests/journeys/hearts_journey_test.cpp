#include <gtest/gtest.h>

#include "platform/ads.h"
#include "support/sign_in.h"

// A player who loses every heart by giving up battles against the computer, is refused the next battle, and wins hearts
// back with time and with an advertisement, by the pointer alone.

namespace {

constexpr double kWaitForTheComputer = 40;
constexpr double kHalfAnHourAndABit = 31 * 60;

bool Shows(Driver& game, std::string_view text) {
    return game.Screen().Shows(text);
}

// From the lobby into a battle against the computer, given up at once, and back to the lobby's result.
void LoseABattle(Game& game) {
    game.Tap("BattleButton");
    ASSERT_TRUE(game.UntilControl("ModeFull", 2));
    game.Tap("ModeFull");
    ASSERT_TRUE(game.UntilScene("BattleFull", kWaitForTheComputer));
    ASSERT_TRUE(game.UntilControl("GiveUp", 10));
    game.Tap("GiveUp");
    ASSERT_TRUE(game.UntilControl("ConfirmGiveUp", 3));
    game.Tap("ConfirmGiveUp");
    ASSERT_TRUE(game.UntilScene("Lobby", 15));
    ASSERT_TRUE(game.UntilControl("CloseResultPanel", 3));
    EXPECT_TRUE(Shows(game, "-1 Heart of Tree"));
    game.Tap("CloseResultPanel");
    game.Frames(2);
}

TEST(HeartsJourney, FiveDefeatsLeaveNoHeartUntilTimeAndAnAdvertisementBringThemBack) {
    const SharedBackend backend;
    const TemporaryFolder device;
    const std::string profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true}})");
    {
        Game game({.dataDir = device.Path(), .profile = profile, .backend = &backend});
        ASSERT_EQ(SignIn(game), "Lobby");
        EXPECT_TRUE(Shows(game, "5/5"));
        for (int left = 4; left >= 0; --left) {
            SCOPED_TRACE(left);
            ASSERT_NO_FATAL_FAILURE(LoseABattle(game));
            EXPECT_TRUE(Shows(game, std::to_string(left) + "/5"));
        }
        game.Tap("BattleButton");
        game.Frames(2);
        EXPECT_TRUE(Shows(game, "No heart left")) << "the battle is refused";
        EXPECT_FALSE(game.Screen().FindControl("ModeFull"));
        EXPECT_EQ(game.Db("playerLife/qty").AsInt(), 0);
    }

    Game later({.dataDir = device.Path(), .clockAhead = kHalfAnHourAndABit, .backend = &backend});
    ASSERT_EQ(SignIn(later), "Lobby");
    ASSERT_TRUE(later.UntilText("1/5", 2)) << "the first heart came back while the player was away";
    later.Tap("WatchHeartAd");
    later.Run(Ads::kClipSeconds + 0.5);
    EXPECT_TRUE(Shows(later, "2/5"));
    EXPECT_EQ(later.Db("playerLife/qty").AsInt(), 2);
    later.Tap("WatchHeartAd");
    later.Frames(1);
    later.Tap("SkipAd");
    later.Run(1);
    EXPECT_TRUE(Shows(later, "2/5")) << "a skipped advertisement gives nothing";

    later.Tap("BattleButton");
    EXPECT_TRUE(later.UntilControl("ModeFull", 2)) << "a heart is enough for a battle";
}

}  // namespace
