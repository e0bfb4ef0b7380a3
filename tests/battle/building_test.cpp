#include <gmock/gmock.h>

#include "support/battle.h"

TEST(Building, APlayerGrowsUpgradesAndRemovesATreeAndSendsWardens) {
    Battle game({.setup = {.startSparthen = 100}});
    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {0, 0}));
    ASSERT_TRUE(Build(game, TreeCode::manaTree, {10, 18}));
    Send(game, WardenCode::spikeep, 3);
    Upgrade(game, {0, 0});
    Remove(game, {10, 18});
    ASSERT_TRUE(Build(game, TreeCode::purifying, {4, 4}));
    ReleaseOpposing(game, WardenCode::hipporock);
    game.Run(2);
    EXPECT_EQ(Board(game).trees,
              (std::vector<BoardReading::Tree>{{1, "arrowTree", 1, 0, 0}, {1, "purifying", 0, 4, 4}}));
    EXPECT_EQ(Board(game).wardens.size(), 4);
}
