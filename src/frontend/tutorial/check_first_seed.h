#pragma once

#include "frontend/tutorial/nav_check.h"
#include "platform/ui.h"

struct DTDatasTracking;

// One step of the first-seed guide: it starts when the player presses `navCheck`'s control.
struct NavigationFollow {
    Ref<NavCheck> navCheck;
    Ref<Button> buttonToEnable;
    Ref<GameObject> textDisplayer;
    Ref<GameObject> handCursor;
    bool scroll = false;  // moves `panelToScroll` up as the step starts
    Ref<RectTransform> panelToScroll;
};

// Once the tutorial's levels are won, walks the player through the lobby to grow the first tree, the saber tree: a
// hand and a bubble for each step, the lobby's other buttons locked until the last step. It runs once a profile.
class CheckFirstSeed : public Component {
public:
    static constexpr float kScrollUnits = 4;
    static constexpr float kScrollSeconds = 2;

    Ref<GameObject> handCursorStart;
    Ref<GameObject> textDisplayerStart;
    std::vector<Ref<Button>> buttonToInteract;  // locked while the guide runs
    std::vector<NavigationFollow> navigationsCheck;
    int scenarioNumb = 0;  // the step waited for
    int navChecksCount = 0;
    bool saberTreeFound = false;
    // The saber tree's first growth: a player who cannot pay it, and is not growing it, is not held in the guide.
    int firstGrowthSouls = 0;

private:
    void Start() override;
    void Update() override;
    const DTDatasTracking* SaberRecord() const;
    bool SaberTreeGrown() const;
    bool CanStillGrow() const;
    void Begin();
    void StartStep();
    void End();
    void Release();
    void MarkDone();
    void LockButtons(bool locked);

    bool guiding_ = false;  // the hints show and the buttons are locked in this visit
};
