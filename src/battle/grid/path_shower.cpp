/*
 * Checks that a path from this object to the local base survives the tree being placed, and draws
 * that path with markers. While an unlocked tree is selected, Update requests a path each frame on
 * buildable ground, and the answer goes through GetNewPath to Judge, which tints the tree.
 * JudgeNow reaches a verdict at once by querying the graph directly. After a tree is confirmed,
 * LateVerif repeats the check for a short time and has AntiChatnoir remove a tree that blocks.
 */
#include "battle/grid/path_shower.h"

#include "battle/base/zivozud_life.h"
#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "battle/player_info.h"
#include "battle/trees/select_place.h"
#include "multiplayer/calls/net_tree.h"
#include "platform/log.h"
#include "platform/skeleton.h"

namespace {

constexpr float kReach = 0.15f;
constexpr float kLateCheckSeconds = 0.5f;
constexpr Color kMarkerColor{1, 1, 1, 0.5f};

GameObject& Base() {
    return PlayerInfo::playerInfo->myZivozudLife->gameObject();
}

bool StopsShort(const Path& path) {
    // A path counts as blocked when its last point lies more than 0.15 from the base. It must have
    // at least one point.
    return Distance(path.points.back(), Base().Position()) > kReach;
}

}  // namespace

void PathShower::Start() {
    Get<PathAgent>()->target = Base();
    Pathfinding::Scan({Graph::kMineWithPreview});
    Get<PathRequester>()->StartPath(gameObject().Position(), Base().Position());
}

void PathShower::Update() {
    if (currentSelectedTower && !currentSelectedTower->Get<SelectPlace>()->locked) {
        Scan();
    } else {
        // Forgetting the position makes the next tree trigger a graph scan, even if it appears at
        // the same spot.
        dtPreviousPos.reset();
    }
}

void PathShower::Scan() {
    // Over ground that can't be built on, the last verdict and tint stay as they were.
    if (!Footing::Under(*currentSelectedTower, PlayerInfo::playerInfo->ownerId).Buildable()) return;
    const Vec2 position = currentSelectedTower->Position();
    // Stores the new position and compares the old one with it, so the graph is scanned on the
    // first look and after a move, but not while the tree rests. An empty optional differs from
    // any position.
    if (std::exchange(dtPreviousPos, position) != position) Pathfinding::Scan({Graph::kMineWithPreview});
    GetLastPath();
}

void PathShower::GetLastPath() {
    Get<PathRequester>()->StartPath(gameObject().Position(), Base().Position(), this,
                                    [this](const Path&) { GetNewPath(); });
}

void PathShower::GetNewPath() {
    // An answer can come a frame after its preview was built or dropped.
    if (!currentSelectedTower || currentSelectedTower->Get<SelectPlace>()->locked) return;
    const Path* path = Get<PathAgent>()->CurrentPath();
    if (path) ShowPath(true);
    Judge(path);
}

// A tree let go of as soon as it came over its place would otherwise be judged by the verdict on another place.
void PathShower::JudgeNow(GameObject& tree) {
    // Must be set before Judge, because DTcolor tints whichever tree is selected.
    currentSelectedTower = tree;
    if (!Footing::Under(tree, PlayerInfo::playerInfo->ownerId).Buildable()) return;
    // Spares the next Scan a second graph scan for the same place.
    dtPreviousPos = tree.Position();
    Pathfinding::Scan({Graph::kMineWithPreview});
    const Path path = Pathfinding::Graph(Graph::kMineWithPreview).FindPath(gameObject().Position(), Base().Position());
    Judge(&path);
}

void PathShower::Judge(const Path* path) {
    // Having no path at all counts as blocked too.
    pathIsBlocking = !path || StopsShort(*path);
    if (pathIsBlocking) Log::Debug("PathShower=> Is blocking");
    DTcolor(!pathIsBlocking);
}

void PathShower::DTcolor(bool correct_i) {
    const Color tint = correct_i ? growableColor : redColor;
    currentSelectedTower->GetInChildren<SpriteRenderer>()->color = tint;
    currentSelectedTower->GetInChildren<Skeleton>()->color = tint;
}

void PathShower::ShowPath(bool show_i) {
    const Path* path = Get<PathAgent>()->CurrentPath();
    // Markers are laid again only when the points differ from those already marked. Hiding merely
    // disables them, so showing an unchanged path reuses them.
    if (show_i && path && !std::ranges::equal(path->points, pathTracks, {}, {}, &PathTrack::pathPos))
        LayMarkers(path->points);
    for (const PathTrack& track : pathTracks) track.pathPoint->Get<SpriteRenderer>()->SetEnabled(show_i);
}

void PathShower::LayMarkers(const std::vector<Vec2>& points) {
    for (const PathTrack& track : std::exchange(pathTracks, {})) Destroy(track.pathPoint);
    for (Vec2 point : points) {
        // The first marker has no predecessor and gets a fixed turn. Later ones face the previous
        // point: if that lies straight above, its angle is 90 and the turn is 0.
        const float turn = pathTracks.empty() ? 180 : (pathTracks.back().pathPos - point).Angle() - 90;
        GameObject& marker = Instantiate(pathShowerPrefab, point, turn, &gameObject());
        marker.SetLayer(Layer::kPathMarker);
        marker.Get<SpriteRenderer>()->color = kMarkerColor;
        marker.Add<BoxCollider>(marker.Get<SpriteRenderer>()->size);
        pathTracks.push_back({marker, point});
    }
}

// Only the latest tree is watched: the way was open before it came.
void PathShower::GetAnticheatPath(GameObject& built) {
    Pathfinding::Scan({Graph::kMineWithPreview});
    // Ends the watch on the previous tree before a new one begins.
    StopAllRoutines();
    StartRoutine(LateVerif(built));
}

// On the wardens' own graph, since a new preview that blocks is no fault of the built tree's.
Routine PathShower::LateVerif(Ref<GameObject> built) {
    for (Span watch(kLateCheckSeconds); watch.Advance();) {
        co_await NextFrame();
        // The tree may have gone during the wait, and this also ends the watch after AntiChatnoir
        // has removed it.
        if (!built) co_return;
        Log::Debug("PathShower=> Late verif of path");
        if (StopsShort(Pathfinding::Graph(Graph::kMine).FindPath(gameObject().Position(), Base().Position())))
            AntiChatnoir(*built);
    }
}

void PathShower::AntiChatnoir(GameObject& built) {
    pathIsBlocking = true;
    const SelectPlace& tree = *built.Get<SelectPlace>();
    NetTree::Remove(built);
    // The scans follow the removal so that the paths and the cell locks are worked out without the
    // tree. Listeners are told last, when the ground is free again.
    Pathfinding::Scan({Graph::kMine, Graph::kMineWithPreview});
    Vorlanth::GridVorlManager::ScanVorlGrid(PlayerInfo::playerInfo->ownerId, true);
    Log::Info("PathShower => Cheat succesfully removed");
    OnEventBlocking.Raise(tree);
}
