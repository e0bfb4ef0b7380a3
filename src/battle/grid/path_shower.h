#pragma once

#include "platform/color.h"
#include "platform/pathfinding.h"
#include "platform/scene.h"

class SelectPlace;

// The probe at the local ground's entry. It shows the way that wardens would take round the tree being placed, and
// sees to it that no tree cuts that way. Its object also carries a path requester and a probing agent.
class PathShower : public Component {
public:
    struct PathTrack {
        Ref<GameObject> pathPoint;
        Vec2 pathPos;
    };

    Template pathShowerPrefab;  // a marker
    Color redColor{1, 0.4f, 0.4f, 0.8f};
    Color growableColor{1, 1, 1, 0.8f};

    Ref<GameObject> currentSelectedTower;
    bool pathIsBlocking = false;  // the last verdict
    std::vector<PathTrack> pathTracks;
    // Raised with a confirmed tree that turned out to cut the path, once it is gone; its fields can still be read.
    Event<const SelectPlace&> OnEventBlocking;

    void Scan();
    // Judges the tree being placed where it stands, without waiting for an answer.
    void JudgeNow(GameObject& tree);
    void GetLastPath();
    void DTcolor(bool correct_i);
    void ShowPath(bool show_i);
    // Watches the path for a moment after `built` was confirmed.
    void GetAnticheatPath(GameObject& built);

private:
    void Start() override;
    void Update() override;
    void GetNewPath();
    void Judge(const Path* path);
    void LayMarkers(const std::vector<Vec2>& points);
    Routine LateVerif(Ref<GameObject> built);
    void AntiChatnoir(GameObject& built);

    std::optional<Vec2> dtPreviousPos;
};
