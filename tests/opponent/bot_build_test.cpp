/*
 * Runs simulated battles to check where, when and whether the computer grows trees and wells. A
 * test builds a Battle whose add hook puts in the computer's side, in most cases wires that side,
 * and then lets battle time pass. The builder is reached through the static controller, and its
 * grownDefendingTreeList is the record the building tests judge by. Longer runs go through
 * GrowthWatch, which checks the rules of the ground on each new entry of that list. The last test
 * leaves building aside and follows the pollution reserve, whose fall raises the need for a well.
 */
#include "opponent/bot_build.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "battle/trees/select_place.h"
#include "platform/graphics/camera.h"
#include "platform/pathfinding.h"
#include "platform/text_format.h"
#include "support/bot_side.h"

namespace {

// A tree covers two by two cells, so neighbours that touch stand 0.6 apart; dividing a position by
// this gives its height or column in cells.
constexpr float kCell = 0.3f;
// High enough that cost does not hold the builder back, which leaves placement and timing as the
// things under test.
constexpr float kRich = 100000;
// Slack for float positions, a thirtieth of a cell, so far too small to hide a tree that is off by
// one.
constexpr float kNear = 0.01f;

// Looks the controller up on each call, so it follows a change of controller. A side must have
// been added before, as the pointer is dereferenced unchecked.
BotBuild& Builder() {
    return *BotChatNoir::botChatNoir->botBuild;
}

// Searched anew on each call, so it shows the ground as it stands now. It uses the graph that
// leaves the builder's probe out.
Path WardensWay(const Battle& game) {
    return Pathfinding::Graph(Graph::kTheirs)
        .FindPath(game.scene.theirs.entry->Position(), game.scene.theirs.base->gameObject().Position());
}

// Runs the battle, and after every growth checks what must always hold of the computer's ground.
class GrowthWatch {
public:
    explicit GrowthWatch(Battle& game) : game_(game) {}

    // The condition never holds, so the run lasts the full time and its result means nothing; it
    // serves as a hook that calls Check as the battle goes on. Several runs in a row share one
    // watch, and each takes up where the last stopped.
    void Run(double seconds) {
        std::ignore = game_.RunUntil(
            [&] {
                Check();
                return false;
            },
            seconds);
    }

    int wells = 0;

private:
    // Looks only at entries added since the last call, so the list may grow but must not be
    // emptied while a watch is in use. A cut way leaves the function before the index moves on,
    // and the same growth is then reported again on the next call.
    void Check() {
        const auto& grown = Builder().grownDefendingTreeList;
        for (; seen_ < grown.size(); ++seen_) {
            const BotGrownDefendingTree& latest = grown[seen_];
            ASSERT_TRUE(WardensWay(game_).reachesGoal) << "growth " << seen_ << " cut the way";
            // The block under a tree is four grid boxes; a spot hanging over the edge would find
            // fewer.
            EXPECT_EQ(Physics::OverlapCircleAll(latest.botDTposition, kCell, LayerMask::Of(Layer::kGridBox)).size(), 4)
                << "off the grid at " << latest.botDTposition.x << ", " << latest.botDTposition.y;
            for (std::size_t earlier = 0; earlier < seen_; ++earlier) {
                const Vec2 apart = latest.botDTposition - grown[earlier].botDTposition;
                // Two blocks overlap only when they are closer than 0.6 on both axes, so being
                // apart on one is enough. With the slack, anything above 0.59 passes.
                EXPECT_TRUE(std::abs(apart.x) > 2 * kCell - kNear || std::abs(apart.y) > 2 * kCell - kNear)
                    << "growth " << seen_ << " stands on growth " << earlier;
            }
            wells += latest.treeType == BotBuild::kWell;
        }
    }

    Battle& game_;
    // Index of the first growth not yet checked, which is also the number already checked.
    std::size_t seen_ = 0;
};

// Wells are left out, and the order of growth is kept, so the front is the first tree.
std::vector<Vec2> TreeSpots() {
    std::vector<Vec2> spots;
    for (const BotGrownDefendingTree& grown : Builder().grownDefendingTreeList) {
        if (grown.treeType != BotBuild::kWell) spots.push_back(grown.botDTposition);
    }
    return spots;
}

// Starts from the second point, so a path of one point or none has length 0.
float Length(const Path& path) {
    float length = 0;
    for (std::size_t point = 1; point < path.points.size(); ++point)
        length += Distance(path.points[point - 1], path.points[point]);
    return length;
}

// Twelve trees on more than five different heights tell scattered growth from rows. Each growth
// must also be of type 0 and carry the owner id 2, the one the computer's side bears.
TEST(BotBuild, AtTheLowestLevelArrowTreesGrowOnRandomFreeBlocks) {
    Battle game({.add = [](BattleScene&) { AddBotSide(BotLvl::stupidBot, kRich); }});
    WireBotSide(game);
    GrowthWatch watch(game);
    watch.Run(150);

    const std::vector<Vec2> spots = TreeSpots();
    EXPECT_GE(spots.size(), 12);
    std::set<int> rows;
    // Rounded, not cut: a height of 0.9 that divides to 2.9999 must count as row 3, or one row
    // would split in two.
    for (Vec2 spot : spots) rows.insert(static_cast<int>(std::lround(spot.y / kCell)));
    EXPECT_GT(rows.size(), 5) << "scattered, not in rows";
    for (const BotGrownDefendingTree& grown : Builder().grownDefendingTreeList) {
        EXPECT_EQ(grown.treeType, 0);
        EXPECT_EQ(grown.botDefendingTree->Get<SelectPlace>()->ownerId, 2);
    }
}

TEST(BotBuild, BeginnersLayRowsWithAFreeRowOfCellsBetweenThemAndTheWardensWindThrough) {
    for (const BotLvl level : {BotLvl::youngBuds, BotLvl::leaf}) {
        SCOPED_TRACE(NameOf(level));
        Battle game({.add = [level](BattleScene&) { AddBotSide(level, kRich); }});
        WireBotSide(game);
        // Measured while the ground is still empty, as the yardstick for the winding way at the
        // end.
        const float straight = Length(WardensWay(game));
        GrowthWatch watch(game);
        // Stops just short of the five seconds; the second run then goes on with the same battle
        // and the same watch.
        watch.Run(4.9);
        EXPECT_TRUE(Builder().grownDefendingTreeList.empty()) << "it waits five seconds";
        watch.Run(240);

        const std::vector<Vec2> spots = TreeSpots();
        ASSERT_GE(spots.size(), 15);
        // Starting from 0 means that only cells left of the middle can lower it.
        float leftmostCell = 0;
        for (const GridStruc& cell : game.scene.theirs.grid->gridBoxList)
            leftmostCell = std::min(leftmostCell, cell.gridBoxTrs->Position().x);
        EXPECT_LT(spots.front().x, leftmostCell + 2 * kCell) << "the first tree stands at the edge";

        std::map<int, std::vector<float>> rows;  // by the spot's height in cells
        for (Vec2 spot : spots) rows[static_cast<int>(std::lround(spot.y / kCell))].push_back(spot.x);
        EXPECT_GE(rows.size(), 4);
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            if (std::next(row) != rows.end()) {
                // Rows are keyed by the height of their centres in cells. A tree at 0 reaches up
                // to 1 and one at 3 begins at 2, so a difference of 3 leaves one row of cells open
                // for the wardens, while 2 would close it.
                EXPECT_GE(std::next(row)->first - row->first, 3) << "no free row between";
            }
            // The spots come in order of growth, and the gaps below can be measured only from left
            // to right.
            std::ranges::sort(row->second);
            EXPECT_LE(row->second.size(), 5);
            for (std::size_t tree = 1; tree < row->second.size(); ++tree)
                EXPECT_NEAR(row->second[tree] - row->second[tree - 1], 2 * kCell, kNear) << "side by side";
        }
        EXPECT_GT(Length(WardensWay(game)), 2 * straight) << "the way winds through a maze";
    }
}

TEST(BotBuild, ATreeGrowsOnlyWhenTheWalletPaysForIt) {
    Battle game({.add = [](BattleScene&) { AddBotSide(BotLvl::leaf, 0); }});
    WireBotSide(game);
    const auto& grown = Builder().grownDefendingTreeList;
    game.Run(20);
    EXPECT_TRUE(grown.empty());

    BotSparthen& wallet = *BotChatNoir::botChatNoir->botSparthen;
    // Exactly the price of one, so the wallet must end on 0 and a second tree must not follow in
    // the remaining time. This also relies on no income arriving meanwhile.
    wallet.currentSparthen = 5;  // one arrow tree
    game.Run(20);
    ASSERT_EQ(grown.size(), 1);
    EXPECT_EQ(grown[0].treeType, 0);
    EXPECT_EQ(wallet.currentSparthen, 0);
}

TEST(BotBuild, ARowThatMeetsAnObstacleGoesOnInTheNextRowFromTheSpotTried) {
    // The seed is fixed so that the run repeats, since the spots expected below depend on where
    // the first tree lands.
    Battle game({.add = [](BattleScene&) { AddBotSide(BotLvl::youngBuds, kRich); }, .game = {.seed = 3}});
    WireBotSide(game);
    const auto& grown = Builder().grownDefendingTreeList;
    ASSERT_TRUE(game.RunUntil([&] { return !grown.empty(); }, 20));
    const Vec2 first = grown.front().botDTposition;
    // Two blocks further along the row, in the ground's own cells.
    const Vec2 blocked = game.scene.theirs.root->ToWorld().Inverse() * (first + Vec2{4 * kCell, 0});
    // The middle of the ground is column 5, row 9. A local spot of (0.6, -0.3) is 2 and -1 cells
    // away from it and so becomes column 7, row 8.
    GrowOpposing(
        game, TreeCode::canonTree,
        {static_cast<int>(std::lround(blocked.x / kCell)) + 5, static_cast<int>(std::lround(blocked.y / kCell)) + 9});

    // Guards the setup: the obstacle by itself must leave the wardens a way, or the growths below
    // would prove nothing.
    ASSERT_TRUE(WardensWay(game).reachesGoal);
    // The second tree takes its normal place 0.6 along the row. The third would stand at 1.2,
    // where the obstacle is, so it must appear three cells (0.9) higher, in the next row, at x
    // 1.5.
    ASSERT_TRUE(game.RunUntil([&] { return grown.size() == 3; }, 20));
    EXPECT_NEAR(grown[1].botDTposition.x, first.x + 2 * kCell, kNear);
    const float farEdge = 5 * kCell;
    EXPECT_NEAR(grown[2].botDTposition.x, farEdge, kNear);
    EXPECT_NEAR(grown[2].botDTposition.y, first.y + 3 * kCell, kNear);
}

TEST(BotBuild, AWellOrderWaitsWhileATreesPathIsBeingChecked) {
    Battle game({.add = [](BattleScene&) { AddBotSide(BotLvl::leaf, kRich); }});
    WireBotSide(game);
    Builder().InitTheGridVorl();
    const auto& grown = Builder().grownDefendingTreeList;
    ASSERT_TRUE(game.RunUntil([&] { return !grown.empty(); }, 20));
    // Held by reference, so the condition below reads where the probe is at that moment. An x of
    // 99 or more does not count as a spot on the ground.
    const GameObject& probe = *Builder().dtPlacer;
    const Vec2 last = grown.back().botDTposition;
    // It has passed the probe test on a new spot, and its path is being checked.
    ASSERT_TRUE(game.RunUntil([&] { return Distance(probe.Position(), last) > kNear && probe.Position().x < 99; }, 10));
    // Copied before the well is ordered, as the probe may move on afterwards.
    const Vec2 checked = probe.Position();

    // Ordered in the middle of the check. The order must neither take the probe away nor be served
    // first: the next growth has to be the tree, on the very spot being checked.
    Builder().BuildPurifyingWell();
    ASSERT_TRUE(game.RunUntil([&] { return grown.size() == 2; }, 5));
    EXPECT_NEAR(Distance(grown[1].botDTposition, checked), 0, kNear);
    EXPECT_NE(grown[1].treeType, BotBuild::kWell);
}

// A wall of the computer's trees across the ground leaves a gap at its right end, where a well would fit. With a tree
// above and below the gap's far side the well would close the way.
TEST(BotBuild, AWellGrowsBesideTheLastTreeUnlessItWouldCutTheWay) {
    for (const bool pocket : {false, true}) {
        SCOPED_TRACE(pocket ? "pocket" : "open");
        Battle game({.add = [](BattleScene&) { AddBotSide(BotLvl::doubleLeaf, kRich); }});
        WireBotSide(game);
        Builder().InitTheGridVorl();
        // In the ground's own cells, which the turned ground shows mirrored.
        Ref<GameObject> last;
        // Steps of two columns put the trees side by side without a gap. The order matters, since
        // last must end as the tree at column 4, the one next to the opening.
        for (const int column : {10, 8, 6, 4}) last = GrowOpposing(game, TreeCode::arrowTree, {column, 10});
        if (pocket) {
            GrowOpposing(game, TreeCode::arrowTree, {0, 8});
            GrowOpposing(game, TreeCode::arrowTree, {0, 12});
        }
        ASSERT_TRUE(WardensWay(game).reachesGoal);
        // Trees grown through the helper do not enter the builder's list, so the one the well
        // should stand beside is recorded by hand. That is why the count starts at 1 although more
        // trees stand.
        Builder().grownDefendingTreeList.push_back({0, last, last->Position()});

        Builder().BuildPurifyingWell();
        game.Run(2);
        const auto& grown = Builder().grownDefendingTreeList;
        EXPECT_TRUE(WardensWay(game).reachesGoal);
        if (pocket) {
            EXPECT_EQ(grown.size(), 1);
        } else {
            ASSERT_EQ(grown.size(), 2);
            EXPECT_EQ(grown[1].treeType, BotBuild::kWell);
            // A distance of 0.6 means directly beside it; a diagonal neighbour would be about 0.85
            // away.
            EXPECT_NEAR(Distance(grown[1].botDTposition, last->Position()), 2 * kCell, kNear) << "right beside it";
        }
    }
}

TEST(BotBuild, TheProbeStopsTheComputersCheckButNeverAWarden) {
    Battle game({.setup = {.startSparthen = 100}, .add = [](BattleScene&) { AddBotSide(BotLvl::doubleLeaf, kRich); }});
    WireBotSide(game);
    const Ground& theirs = game.scene.theirs;
    // Across the lane between the entry and the grid.
    Builder().dtPlacer->SetPosition(theirs.root->ToWorld() * Vec2{0, 3.15f});
    // The probe was moved by hand, so the graphs are scanned again before any path is asked of
    // them.
    Pathfinding::ScanAll();
    const Vec2 start = BotChatNoir::botChatNoir->botSpawnStart->Position();
    const Vec2 base = theirs.base->gameObject().Position();
    // Start, goal and ground are the same for both searches, so only the probe can make the
    // difference.
    EXPECT_FALSE(Pathfinding::Graph(Graph::kTheirsWithProbe).FindPath(start, base).reachesGoal);
    EXPECT_TRUE(Pathfinding::Graph(Graph::kTheirs).FindPath(start, base).reachesGoal);

    const float lives = theirs.base->ennemyCurrentHealth;
    // Tries it with real wardens too: two are sent, and the base must lose at least two lives.
    Send(game, WardenCode::spikeep, 2);
    EXPECT_TRUE(game.RunUntil([&] { return theirs.base->ennemyCurrentHealth <= lives - 2; }, 60));
}

TEST(BotBuild, EachBattleStartsAfreshAndNothingGrowsOnceItHasEnded) {
    const auto addOnce = [](BattleScene&) {
        // A lasting controller is still there when the battle is loaded a second time, and a
        // second side must not be added to it.
        if (BotChatNoir::botChatNoir) return;
        AddBotSide(BotLvl::leaf, kRich).aIsolo = false;
    };
    Battle game({.add = addOnce});
    WireBotSide(game);
    GrowthWatch watch(game);
    watch.Run(30);
    const std::size_t grown = Builder().grownDefendingTreeList.size();
    ASSERT_GE(grown, 3);
    // The reserve loses the total each second, so 20 more seconds of draining would take it from
    // 10 to -10. An unchanged 10 therefore shows that the drain has stopped.
    BotChatNoir::botChatNoir->botPollution->currentPollution = 10;
    BotChatNoir::botChatNoir->botPollution->totalPollution = 1;
    PlayerInfo::playerInfo->battleEnded = true;
    game.Run(20);
    EXPECT_EQ(Builder().grownDefendingTreeList.size(), grown);
    EXPECT_EQ(BotChatNoir::botChatNoir->botPollution->currentPollution, 10) << "no drain once it has ended";
    game.Load("Lobby");
    game.Frames(2);
    game.Run(5);
    EXPECT_EQ(BotChatNoir::botChatNoir->botPollution->currentPollution, 10) << "nor outside a battle";

    game.Load(Battle::kSceneName);
    game.Frames(2);
    WireBotSide(game);
    game.Frames();
    EXPECT_TRUE(Builder().grownDefendingTreeList.empty());
    EXPECT_EQ(Builder().rowCount, 0);
    // Wiring in a new battle brings the reserve back from 10 to its full 50.
    EXPECT_EQ(BotChatNoir::botChatNoir->botPollution->currentPollution, 50);
    // A new watch is needed because the list began again; the old one would skip as many growths
    // as it had already seen.
    GrowthWatch next(game);
    next.Run(4.9);
    EXPECT_TRUE(Builder().grownDefendingTreeList.empty()) << "the five seconds' wait comes again";
    next.Run(20);
    EXPECT_FALSE(Builder().grownDefendingTreeList.empty());

    // Wiring the same battle again keeps what has grown.
    const std::size_t now = Builder().grownDefendingTreeList.size();
    WireBotSide(game);
    EXPECT_EQ(Builder().grownDefendingTreeList.size(), now);
}

TEST(BotBuild, APollutedFullGroundGetsWellsBesideItsTreesAndTheHalfGroundNone) {
    for (const GroundType ground : {GroundType::full, GroundType::half}) {
        SCOPED_TRACE(ground == GroundType::full ? "full" : "half");
        Battle game({.setup = {.groundType = ground},
                     .add = [ground](BattleScene&) { AddBotSide(BotLvl::leaf, kRich).groundType = ground; }});
        WireBotSide(game);
        Builder().InitTheGridVorl();
        GrowthWatch watch(game);
        watch.Run(10);
        // From a full reserve of 50, a drain of 8 a second gives 42 and then 34, which is below
        // the 35 that make seventy percent. The need for wells thus comes up early in the long run
        // that follows.
        BotChatNoir::botChatNoir->botPollution->totalPollution = 8;
        watch.Run(90);
        if (ground == GroundType::full) {
            EXPECT_GE(watch.wells, 2);
            EXPECT_LT(BotChatNoir::botChatNoir->botPollution->totalPollution, 8) << "wells purify";
        } else {
            EXPECT_EQ(watch.wells, 0);
        }
    }
}

TEST(BotPollution, TheReserveDrainsEachSecondAndAsksForAWellBelowSeventyPercent) {
    struct Case {
        float total;
        std::vector<float> reserves;
        std::vector<bool> needs;
    };
    // The reserve starts at 50. In the first case 35 is exactly seventy percent and does not ask
    // yet, while 30 does. In the second a negative total would add to the reserve, but it stays at
    // 50. In the third it falls below 0 without a floor.
    const Case cases[] = {{5, {45, 40, 35, 30}, {false, false, false, true}},
                          {-5, {50, 50, 50, 50}, {false, false, false, false}},
                          // Below nothing the need stays as it was.
                          {30, {20, -10, -40, -70}, {true, true, true, true}}};
    for (const Case& test : cases) {
        Battle game({.add = [](BattleScene&) { AddBotSide(BotLvl::doubleLeaf, kRich); }});
        BotPollution& gauge = *BotChatNoir::botChatNoir->botPollution;
        gauge.totalPollution = test.total;
        game.Run(0.5);  // between two drains
        std::vector<float> reserves;
        std::vector<bool> needs;
        for (int second = 0; second < 4; ++second) {
            game.Run(1);
            reserves.push_back(gauge.currentPollution);
            needs.push_back(gauge.needToBuildPurifyingWell);
        }
        // Exact comparison works here, as small whole numbers have no rounding error in a float.
        EXPECT_EQ(reserves, test.reserves) << test.total;
        EXPECT_EQ(needs, test.needs) << test.total;
    }
}

}  // namespace
