#include <gmock/gmock.h>

#include "battle/building/choose_tower.h"
#include "battle/building/ui_confirm.h"
#include "battle/grid/path_shower.h"
#include "battle/trees/select_place.h"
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

TEST(Building, ALateRemovalRefundsTheRemovedTreeThoughAnotherPreviewHasBegun) {
    Battle game({.setup = {.startSparthen = 100}});
    for (int column = 0; column < 10; column += 2) ASSERT_TRUE(Build(game, TreeCode::arrowTree, {column, 10}));
    const float before = Board(game).sparthen;

    // The tree that closes the last gap is confirmed on a verdict from before it came, and the next card is dragged
    // at once.
    HoldTreeOver(game, TreeCode::canonTree, {10, 10});
    game.engine.MakeCurrent();
    FindByType<PathShower>()->pathIsBlocking = false;
    PlayerInfo::Ui("Confirm").Get<UIconfirm>()->OnClickConfirm();
    ASSERT_EQ(Board(game).sparthen, before - 12);
    PlayerInfo::Ui("arrowTree").Get<ChooseTower>()->ConfirmTower();
    game.Run(1);

    EXPECT_EQ(Board(game).sparthen, before);
    EXPECT_EQ(Board(game).trees.size(), 5);
    const auto previews = FindAllByType<SelectPlace>();
    EXPECT_EQ(std::ranges::count(previews, false, [](SelectPlace* tree) { return tree->locked; }), 1);
}

// A card dragged straight onto its place and let go at once: the way is judged where the tree then stands, not by the
// verdict on the place before.
TEST(Building, ATreeLetGoOfAtOnceIsJudgedWhereItStands) {
    struct Case {
        const char* name;
        bool refusedFirst;  // a held tree was refused on the last gap just before
        Cell cell;
        bool grows;
    };
    const Case cases[] = {
        {"on the last gap of a wall", false, {10, 10}, false},
        {"on a free place, after the last gap was refused", true, {0, 14}, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Battle game({.setup = {.startSparthen = 100}});
        for (int column = 0; column < 10; column += 2) ASSERT_TRUE(Build(game, TreeCode::arrowTree, {column, 10}));
        if (each.refusedFirst) {
            ASSERT_FALSE(Build(game, TreeCode::arrowTree, {10, 10}));
        }
        const float before = Board(game).sparthen;

        // The first snap puts the tree where the pointer is, whatever the placer's offsets.
        TurnBarTo(game, "canonTree");
        game.Press(game.PointOf("canonTree"));
        game.Move((TreePoint(each.cell.column, each.cell.row) + TreePoint(each.cell.column + 1, each.cell.row + 1)) /
                  2);
        game.Release();
        EXPECT_EQ(Board(game).trees.size(), each.grows ? 6 : 5);
        game.Run(1);
        EXPECT_EQ(Board(game).trees.size(), each.grows ? 6 : 5);
        EXPECT_EQ(Board(game).sparthen, before - (each.grows ? 12 : 0));
    }
}
