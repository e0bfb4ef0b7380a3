#pragma once

#include "battle/trees/aim_and_shoot.h"
#include "platform/skeleton.h"
#include "platform/ui.h"

// A hand that drags a tree from its starting point onto the ground, lets go and lets it grow, over and over.
class ShowBuild : public Component {
public:
    static constexpr int kDraggedOrder = 155;

    Ref<GameObject> arrowTreeToBuild;  // with a skeleton in its children
    Ref<GameObject> destination;
    Ref<Skeleton> handCursorSkel;
    bool noTree = false;  // the tree does not play its growth
    Vec2 initPos;
    Vec2 initPosWorld;
    Vec2 initTreePos;

private:
    void Start() override;
    Routine Press();
    Routine Drag();
    Routine Release();
    Routine Hide();
    Routine Pause();
};

// A pointer put on the trees that may be upgraded, the last of them in the end.
class AllowUpgrade : public Component {
public:
    std::vector<Ref<AimAndShoot>> aimAndShoots;
    Ref<GameObject> handShowing;

private:
    void Start() override;
};

// A pointer that rises above a warden button while the send arrow counts up to ten, pauses, and starts again.
class ShowSpawn : public Component {
public:
    static constexpr float kRiseSeconds = 1;
    static constexpr float kPauseSeconds = 1;
    static constexpr float kRise = 170;
    static constexpr int kMostWardens = 10;

    Ref<RectTransform> wardenUI;
    Vec2 initPos;
    float timer = 0;
    float timer2 = 0;
    float percentage = 0;
    bool showSpawn = false;

    // False also hides the pointer; true does not show it.
    void ShowSpawnVal(bool show);

private:
    void Start() override;
    void Update() override;
};

// A hand that drags a list to the left, and the word that the player has dragged it further.
class scrollerTuto : public Component {
public:
    static constexpr float kDragSeconds = 0.5f;

    Ref<RectTransform> scrollContent;
    Ref<Skeleton> handScroller;  // its loop sends "scroll"
    float offset = 0;
    bool isScrolling = false;
    Vec2 scrollInitPos;
    Vec2 handInitPOs;
    Vec2 scrollFinalPos;
    Vec2 scroolHandFinalPos;
    Vec2 currentScrollPos;

private:
    void Start() override;
    void Update() override;
    Routine Demonstrate();
};
