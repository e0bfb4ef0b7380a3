/*
 * Checks routes over a grid graph, and the agents that walk them, on a small ground built anew for
 * each case. Ground hangs its trees and agents under one object and places them in local
 * coordinates, which Across turns into world ones before it asks for a path. Trees added after a
 * scan stay unseen until another scan or a region update, so the order of building, scanning and
 * asking is part of what the tests check.
 */
#include "platform/pathfinding.h"

#include <gmock/gmock.h>

#include <random>

#include "support/stage.h"

namespace {

constexpr float kCell = 0.3f;
constexpr int kTreeLayer = 8;
constexpr Vec2 kEntry{0, 3.45f};
constexpr Vec2 kBase{0, -3.45f};

// 12 x 20 cells, with a lane above and a margin below.
struct Ground {
    explicit Ground(int index = 0, Vec2 position = {}, float rotation = 0) {
        object.SetPosition(position);
        object.SetRotation(rotation);
        graph.index = index;
        graph.cellSize = kCell;
        graph.areas = {{{-1.8f, -3.6f}, {1.8f, 3.6f}}, {{-0.3f, 3.6f}, {0.3f, 9.3f}}};
        graph.obstacles = LayerMask::Of(kTreeLayer);
    }

    // On the cell corner (x, y).
    GameObject& Tree(int x, int y, int layer = kTreeLayer) {
        // Centred on a cell corner, a tree lies within four cells: at x = 1 it spans 0.02 to 0.58,
        // inside the two columns from 0 to 0.6.
        GameObject& tree = object.AddChild("tree", Vec2{x * kCell, y * kCell});
        tree.SetLayer(layer);
        return tree.Add<BoxCollider>(Vec2{0.56f, 0.56f}).gameObject();
    }

    // Right across; gives the tree at the right end.
    GameObject& Wall(int y) {
        // Trees at -5, -3, -1, 1, 3 and 5 take two columns each, which fills all 12.
        for (int x = -5; x < 5; x += 2) Tree(x, y);
        return Tree(5, y);
    }

    PathAgent& Agent() {
        auto& agent = object.AddChild("agent", kEntry).Add<PathAgent>();
        agent.graphIndex = graph.index;
        agent.target = object.AddChild("base", kBase);
        return agent;
    }

    Path Across(Vec2 from = kEntry) { return graph.FindPath(object.ToWorld() * from, object.ToWorld() * kBase); }

    // Must stay ahead of graph: members are built in this order, and graph is added to object.
    GameObject& object = GameObject::Create("ground");
    GridGraph& graph = object.Add<GridGraph>();
};

bool NearATree(Vec2 point) {
    return Physics::OverlapCircle(point, 0.1f, LayerMask::Of(kTreeLayer));
}

TEST(Pathfinding, AnOpenGroundIsCrossedStraightFromEndToEnd) {
    Stage stage;
    const Path path = Ground().Across({0, 9.15f});
    // One point for each row: from 9.15 down to -3.45 is 12.6, so 42 steps of 0.3 and 43 points.
    EXPECT_EQ(path.points.size(), 43u);
    EXPECT_EQ(path.points.front(), (Vec2{0, 9.15f}));
    EXPECT_EQ(path.points.back(), kBase);
    for (Vec2 point : path.points) EXPECT_EQ(point.x, 0);
}

TEST(Pathfinding, OneCellIsACorridorButACornerIsNot) {
    // In the first case the trees at -1 and 2 leave the column from 0 to 0.3 free, and the tree at
    // (5, 2) shuts the column at the right end. In the second, the two rows of trees meet at the
    // cell corner (0, 1), where a diagonal step must not slip through.
    const struct {
        const char* what;
        std::vector<std::pair<int, int>> trees;
        bool open;
    } cases[] = {
        {"a gap of one cell", {{-5, 0}, {-3, 0}, {-1, 0}, {2, 0}, {4, 0}, {5, 2}}, true},
        {"corner to corner", {{-5, 0}, {-3, 0}, {-1, 0}, {1, 2}, {3, 2}, {5, 2}}, false},
        {"edge to edge", {{-5, 0}, {-3, 0}, {-1, 0}, {1, 0}, {3, 0}, {5, 0}}, false},
    };
    for (const auto& [what, trees, open] : cases) {
        Stage stage;
        Ground ground;
        for (const auto& [x, y] : trees) ground.Tree(x, y);
        const Path path = ground.Across();
        EXPECT_EQ(path.reachesGoal, open) << what;
        // A blocked route still has points, but they end on the entry's side of the trees.
        EXPECT_EQ(path.points.back().y < 0, open) << what;
        EXPECT_TRUE(std::ranges::none_of(path.points, NearATree)) << what;
    }
}

TEST(Pathfinding, EndsOffTheGraphAreJoinedOrFallenShortOf) {
    Stage stage;
    Ground ground;
    EXPECT_EQ(ground.Across({50, 50}).points.back(), kBase);
    const Path path = ground.graph.FindPath(kEntry, {999, 0.1f});
    EXPECT_FALSE(path.reachesGoal);
    // The middle of the last column, which runs from 1.5 to 1.8.
    EXPECT_NEAR(path.points.back().x, 1.65f, 1e-4);
    EXPECT_THAT(ErrorOf([] { Pathfinding::Scan({7}); }), testing::HasSubstr("graph 7"));
}

TEST(Pathfinding, AGroundTurnedAndFarAwayGivesTheSameRoute) {
    std::mt19937 random(1);
    for (int forest = 0; forest < 40; ++forest) {
        Stage stage;
        Ground near;
        // 300.7 is no multiple of the cell size and the half turn reverses both axes, so a route
        // that depended on world position or direction would differ from the near one.
        Ground far(1, {0, 300.7f}, 180);
        for (int tree = 0; tree < forest; ++tree) {
            // These ranges keep the trees inside the main area and off the rows of the entry and
            // the base.
            const int x = static_cast<int>(random() % 11) - 5;
            const int y = static_cast<int>(random() % 19) - 9;
            near.Tree(x, y);
            far.Tree(x, y);
        }
        const auto here = near.Across().points;
        const auto there = far.Across().points;
        ASSERT_EQ(here.size(), there.size()) << forest;
        for (std::size_t i = 0; i < here.size(); ++i) {
            ASSERT_LT(Distance(far.object.ToWorld() * here[i], there[i]), 1e-3) << forest;
            ASSERT_FALSE(NearATree(here[i])) << forest;
        }
    }
}

TEST(Pathfinding, ObstaclesComeWithAScanAndLeaveAtOnce) {
    Stage stage;
    Ground ground;
    Ground other(1, {0, 50});
    // Stands where the gate will, on a layer the graph does not count, so the way must be open
    // whenever the gate is gone.
    ground.Tree(5, 0, kTreeLayer + 1);
    Pathfinding::ScanAll();
    GameObject& gate = ground.Wall(0);
    Pathfinding::Scan({1});
    // Takes in the cells around the gate alone. The other five trees of the wall are still unseen,
    // so the ground stays open until graph 0 is scanned.
    Pathfinding::UpdateRegion(gate.Get<Collider>()->Bounds());
    EXPECT_TRUE(ground.Across().reachesGoal);
    Pathfinding::Scan({0});
    EXPECT_FALSE(ground.Across().reachesGoal);

    // Read before the gate moves, because the region to refresh is the one it leaves and returns
    // to.
    const Rect gateway = gate.Get<Collider>()->Bounds();
    for (const bool parked : {true, false}) {
        gate.SetPosition(parked ? Vec2{999, 999} : gateway.Centre());
        Pathfinding::UpdateRegion(gateway);
        EXPECT_EQ(ground.Across().reachesGoal, parked);
    }

    // A tree switched off or destroyed frees its cells with no scan.
    gate.SetActive(false);
    EXPECT_TRUE(ground.Across().reachesGoal);
    gate.SetActive(true);
    Pathfinding::ScanAll();
    EXPECT_FALSE(ground.Across().reachesGoal);
    Destroy(gate);
    EXPECT_TRUE(ground.Across().reachesGoal);
}

TEST(Pathfinding, AWalkerKeepsItsSpeedFacesItsWayAndStopsWhenTold) {
    Stage stage;
    Ground ground(0, {0, 100}, 180);
    PathAgent& walker = ground.Agent();
    GameObject& body = walker.gameObject();
    walker.maxSpeed = 2;
    stage.Run(1);
    EXPECT_NEAR(body.LocalPosition().y, kEntry.y - 2, 1e-3);
    // The body's y axis points the way it walks. On a ground turned by 180 degrees, down in local
    // terms is up in the world.
    EXPECT_NEAR(body.ToWorld().yAxis.y, 1, 1e-3);
    walker.canMove = false;
    stage.Run(1);
    EXPECT_NEAR(body.LocalPosition().y, kEntry.y - 2, 1e-3);

    walker.canMove = true;
    body.SetLocalPosition({1, -2});
    // The base is about 1.76 away in a straight line and a second allows 2, so the walker has to
    // stop on the base and not run past it.
    stage.Run(1);
    EXPECT_LT(Distance(body.LocalPosition(), kBase), 1e-4);
    walker.target = nullptr;
    walker.destination = Vec2{0.4f, 102.5f};
    stage.Run(1);
    EXPECT_LT(Distance(body.Position(), {0.4f, 102.5f}), 1e-4);
}

TEST(Pathfinding, AWalkerGoesRoundNewTreesAndNeverStepsBackAtAReplan) {
    Stage stage;
    Ground ground;
    GameObject& body = ground.Agent().gameObject();
    stage.Run(0.5);
    // Opens the right end of the wall, so the walker, already heading straight down, has to swing
    // aside.
    Destroy(ground.Wall(4));
    ground.Tree(0, -4);
    GameObject& flicker = ground.Tree(-5, -9);
    Vec2 lastStep{0, -1};
    for (int frame = 0; frame < 600 && body.Position() != kBase; ++frame) {
        // Toggles a tree away from the route, so that every scan finds a changed ground.
        flicker.SetActive(frame % 2 == 0);
        Pathfinding::ScanAll();
        const Vec2 before = body.Position();
        stage.Frames();
        const Vec2 step = (body.Position() - before).Normalized();
        // A positive dot product means a turn of less than 90 degrees since the last frame.
        ASSERT_GT(step.x * lastStep.x + step.y * lastStep.y, 0) << frame;
        ASSERT_FALSE(NearATree(body.Position())) << frame;
        lastStep = step;
    }
    EXPECT_EQ(body.Position(), kBase);
}

TEST(Pathfinding, AWalledInWalkerCrossesTheThinnestPlaceWhileAProbeStopsShort) {
    Stage stage;
    Ground ground;
    ground.Wall(0);
    // Leaves two walls to cross up to x = 1.2 and one beyond it, which makes the right end the
    // thinnest place.
    Destroy(ground.Wall(2));
    PathAgent& walker = ground.Agent();
    PathAgent& probe = ground.Agent();
    probe.probe = true;
    stage.Run(12);
    EXPECT_EQ(walker.gameObject().Position(), kBase);
    for (Vec2 point : walker.CurrentPath()->points) EXPECT_TRUE(std::abs(point.y) > 0.25f || point.x > 1.2f);
    EXPECT_EQ(probe.gameObject().Position(), kEntry);
    EXPECT_GT(probe.CurrentPath()->points.back().y, 0);
}

TEST(Pathfinding, ARequestIsAnsweredNextFrameWithTheAgentFreshAndEndsWithItsOwner) {
    Stage stage;
    Ground ground;
    GameObject& object = GameObject::Create("probe");
    auto& requester = object.Add<PathRequester>();
    auto& probe = object.Add<PathAgent>();
    probe.probe = true;
    std::vector<bool> verdicts;
    // Asks again from within the answer, so each frame brings one more verdict.
    const std::function<void(const Path&)> judge = [&](const Path&) {
        verdicts.push_back(probe.CurrentPath()->reachesGoal);
        requester.StartPath(kEntry, kBase, &object, judge);
    };
    GameObject& gone = GameObject::Create("gone");
    requester.StartPath(kEntry, kBase, &gone, judge);
    requester.StartPath(kEntry, kBase, &object, judge);
    // A request whose owner is gone gets no answer; one would add a verdict to the two expected.
    Destroy(gone);
    EXPECT_EQ(probe.CurrentPath(), nullptr);
    stage.Frames();
    ground.Wall(0);
    Pathfinding::ScanAll();
    stage.Frames();
    // The second verdict is already false, so the agent's own path was renewed before the answer
    // came.
    EXPECT_THAT(verdicts, testing::ElementsAre(true, false));
}

}  // namespace
