#include <gtest/gtest.h>

#include "profile/player_data.h"
#include "support/sign_in.h"

// A player grows a card in the nest, closes the game while it grows, comes back when it has grown, puts the new card
// into the deck and finds it on the battle's card bar: all through the pointer.

namespace {

constexpr double kWaitForTheComputer = 35;
constexpr double kSaberGrows = 72;  // seconds, row 0 of its table

TEST(NestJourney, ACardGrownWhileTheGameWasClosedIsRevealedAndPlayed) {
    const TemporaryFolder folder;
    const std::string profile = VeteranWith(R"({"soulQty": 400})");
    {
        Game game({.dataDir = folder.Path(), .profile = profile});
        ASSERT_EQ(SignIn(game), "Lobby");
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

    Game game({.dataDir = folder.Path(), .clockAhead = kSaberGrows + 60});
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
