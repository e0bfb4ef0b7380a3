#include <gtest/gtest.h>

#include "profile/player_data.h"
#include "support/scripted_player.h"
#include "support/sign_in.h"

// A player wins a battle, collects its result, grows a card in the nest with the souls it brought, closes the game
// while the card grows, comes back when it has grown, puts the new card into the deck and finds it on the next
// battle's card bar: all through the pointer.

namespace {

constexpr double kWaitForTheComputer = 35;
constexpr double kSaberGrows = 72;  // seconds, row 0 of its table
constexpr double kLongestBattle = 600;
constexpr std::uint64_t kWinningSeed = 7;

TEST(NestJourney, ACardGrownWhileTheGameWasClosedIsRevealedAndPlayed) {
    const TemporaryFolder folder;
    const std::string profile = VeteranWith(R"({"soulQty": 0, "Story": {"lvl4": true, "lvl5": true, "lvl6": true}})");
    {
        Game game({.dataDir = folder.Path(), .profile = profile});
        ASSERT_EQ(SignIn(game), "Lobby");
        game.Tap("BattleButton");
        ASSERT_TRUE(game.UntilControl("ModeHalf", 2));
        game.Tap("ModeHalf");
        ASSERT_TRUE(game.UntilScene("BattleHalf", kWaitForTheComputer));
        ScriptedPlayer player(game, kWinningSeed);
        while (!player.Ended() && Board(game).time < kLongestBattle) player.Step();
        ASSERT_TRUE(player.Won());
        ASSERT_TRUE(game.UntilControl("Continue", 10));
        game.Tap("Continue");
        ASSERT_TRUE(game.UntilControl("CollectStars", 5)) << "the lobby presents the victory";
        game.Tap("CollectStars");
        game.Run(3);
        game.Tap("CloseResultPanel");
        game.engine.MakeCurrent();
        ASSERT_EQ(PlayerDATA::playerData->soulQty, 400) << "a victory pays for the first growth";

        game.Tap("OpenNest");
        ASSERT_TRUE(game.UntilControl("saberTree", 1));
        game.Tap("saberTree");
        ASSERT_TRUE(game.UntilText("Add to nest", 1));
        game.Tap("ButtonUpgrade");
        ASSERT_TRUE(game.UntilControl("waterCostButton", 1));
        game.engine.MakeCurrent();
        EXPECT_EQ(PlayerDATA::playerData->soulQty, 0);
        game.Run(1);
    }

    // Past the battle, which moved the first launch's clock on, and past the growth.
    Game game({.dataDir = folder.Path(), .clockAhead = kLongestBattle + kSaberGrows + 60});
    ASSERT_EQ(SignIn(game), "Lobby");
    ASSERT_TRUE(game.UntilText("New card!", 3));
    ASSERT_TRUE(game.UntilText("Saber Tree", 3));
    game.Run(2.5);
    game.Tap("NewCard");
    ASSERT_TRUE(game.UntilControl("buttonAddToDeck", 1)) << "the new card's panel is open";
    game.Tap("buttonAddToDeck");
    game.Run(1.5);
    game.Tap("CloseNest");

    game.Tap("BattleButton");
    ASSERT_TRUE(game.UntilControl("ModeFull", 2));
    game.Tap("ModeFull");
    ASSERT_TRUE(game.UntilScene("BattleFull", kWaitForTheComputer));
    EXPECT_TRUE(game.UntilControl("saberTree", 10)) << "the card bar holds the new card";
    EXPECT_TRUE(game.Screen().FindControl("arrowTree"));
}

}  // namespace
