/*
 * Times a full scan of the grid together with one search through a long winding maze, which is
 * what a change to the obstacles would cost. The maze is built once, and the path of the last
 * round shows whether there was a way through.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/engine/host/temporary_folder.h"
#include "platform/pathfinding.h"

namespace {

constexpr float kCell = 0.3f;
constexpr int kColumns = 12;
constexpr int kRows = 42;

// Walls of trees one cell apart, open at the left and the right in turn, so the path visits every corridor.
GridGraph& BuildMaze() {
    GameObject& ground = GameObject::Create("ground");
    for (int wall = 0; wall < kRows / 3 - 1; ++wall) {
        for (int x = 1; x < kColumns - 1; x += 2) {
            // Trees stand 0.6 apart and are 0.56 wide, so the 0.04 between them is no passage.
            // Even walls hold columns 1 to 9 and leave the right open; odd ones hold 3 to 11 and
            // leave the left open.
            ground.AddChild("tree", Vec2(x + wall % 2 * 2, wall * 3 + 2) * kCell).Add<BoxCollider>(Vec2{0.56f, 0.56f});
        }
    }
    auto& graph = ground.Add<GridGraph>();
    graph.cellSize = kCell;
    graph.areas = {{{}, Vec2{kColumns, kRows} * kCell}};
    graph.obstacles = LayerMask::All();
    return graph;
}

// Should stay under 100 microseconds.
void RescanAndCrossMaze(benchmark::State& state) {
    TemporaryFolder folder;
    Engine engine({.dataDir = folder.Path(), .scenes = {{0, "Bench", [] {}}}});
    GridGraph& graph = BuildMaze();
    Path path;
    for (auto _ : state) {
        graph.Scan();
        path = graph.FindPath(Vec2{kColumns / 2, kRows - 0.5f} * kCell, Vec2{kColumns / 2, 0.5f} * kCell);
    }
    if (!path.reachesGoal) state.SkipWithError("the maze has no way through");
    state.counters["points"] = path.points.size();
}

BENCHMARK(RescanAndCrossMaze)->Unit(benchmark::kMicrosecond);

}  // namespace
