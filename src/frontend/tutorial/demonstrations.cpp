/*
 * Plays the tutorial's demonstrations: a hand drags a tree and lets it go, a pointer settles on an
 * upgradable tree, another rises over a warden button, and a hand pulls a list aside. The tree's
 * demonstration is a ring of routines, each starting the next as it ends, while the pointer over
 * the button is timed in Update(). The list's demonstration runs at each "scroll" event of the
 * hand's animation, and Update() watches for the player to drag beyond it.
 */
#include "frontend/tutorial/demonstrations.h"

#include <cmath>

#include "battle/wardens/creep_arrow.h"
#include "platform/color.h"
#include "platform/scene.h"

namespace {

constexpr float kPressSeconds = 0.3f;
constexpr float kDragSeconds = 2;
constexpr float kReleaseSeconds = 1;
constexpr float kHideSeconds = 2;
constexpr float kPauseSeconds = 4;

// Sums the frame times from 0 and ends in the first frame where they have reached `duration`.
Routine Hold(float duration) {
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) co_await NextFrame();
}

}  // namespace

void ShowBuild::Start() {
    handCursorSkel = Get<Skeleton>();
    initPos = initPosWorld = gameObject().Position();
    StartRoutine(Press());
}

Routine ShowBuild::Press() {
    handCursorSkel->color = Color::Bytes(255, 255, 255, 255);
    handCursorSkel->Play(0, "clicHold", false);
    gameObject().SetPosition(initPos);
    arrowTreeToBuild->SetPosition(initPosWorld);
    initTreePos = arrowTreeToBuild->Position();
    co_await Hold(kPressSeconds);
    arrowTreeToBuild->SetActive(true);
    StartRoutine(Drag());
}

Routine ShowBuild::Drag() {
    if (Skeleton* tree = arrowTreeToBuild->GetInChildren<Skeleton>().Get()) tree->sortingOrder = kDraggedOrder;
    const Vec2 to = destination->Position();
    for (float elapsed = 0;; elapsed += Time::DeltaTime()) {
        const float t = std::min(elapsed / kDragSeconds, 1.f);
        gameObject().SetPosition(Lerp(initPosWorld, to, t));
        arrowTreeToBuild->SetPosition(Lerp(initTreePos, to, t));
        // Tested after the move, so the last frame lands on t = 1 whatever the frame rate;
        // halfway, at 1 second, t is 0.5.
        if (elapsed >= kDragSeconds) break;
        co_await NextFrame();
    }
    StartRoutine(Release());
}

Routine ShowBuild::Release() {
    handCursorSkel->Play(0, "clicRelease", false);
    if (!noTree) {
        if (Skeleton* tree = arrowTreeToBuild->GetInChildren<Skeleton>().Get()) tree->Play(0, "Grow", false);
    }
    co_await Hold(kReleaseSeconds);
    handCursorSkel->color = Color::Bytes(0, 0, 0, 0);
    StartRoutine(Hide());
}

Routine ShowBuild::Hide() {
    co_await Hold(kHideSeconds);
    arrowTreeToBuild->SetActive(false);
    StartRoutine(Pause());
}

// One round lasts about 9.3 seconds: 0.3 pressing, 2 dragging, 1 releasing, 2 with the tree left
// on show and 4 of pause.
Routine ShowBuild::Pause() {
    co_await Hold(kPauseSeconds);
    StartRoutine(Press());
}

void AllowUpgrade::Start() {
    handShowing->SetActive(true);
    for (const Ref<AimAndShoot>& tree : aimAndShoots) {
        if (tree) handShowing->SetPosition(tree->gameObject().Position());
    }
}

void ShowSpawn::Start() {
    initPos = gameObject().LocalPosition();
}

void ShowSpawn::ShowSpawnVal(bool show) {
    showSpawn = show;
    if (!show) gameObject().SetActive(false);
}

void ShowSpawn::Update() {
    if (!showSpawn) return;
    timer += Time::DeltaTime();
    if (timer < kRiseSeconds) {
        if (CreepArrow* arrow = FindByType<CreepArrow>().Get(); arrow && wardenUI)
            arrow->ShowWardenToSpawn(*wardenUI, static_cast<int>(std::nearbyint(kMostWardens * percentage)));
        // The rise lasts 1 second, so the timer serves as the fraction as it is: at 0.46 the
        // pointer stands 78.2 units up, and the arrow is given 5 wardens at the next frame of the
        // rise.
        percentage = timer;
        gameObject().SetLocalPosition({initPos.x, initPos.y + kRise * percentage});
        return;
    }
    timer2 += Time::DeltaTime();
    // This is the class's own pause of 1 second, which hides the 4 seconds defined at the top.
    if (timer2 >= kPauseSeconds) timer = timer2 = 0;
}

void scrollerTuto::Start() {
    scrollInitPos = scrollContent->AnchoredPosition();
    const Ref<RectTransform> hand = handScroller->Get<RectTransform>();
    handInitPOs = hand ? hand->AnchoredPosition() : handScroller->gameObject().LocalPosition();
    scrollFinalPos = scrollInitPos - Vec2{offset, 0};
    scroolHandFinalPos = handInitPOs - Vec2{offset, 0};
    handScroller->onEvent.Subscribe(this, [this](const std::string& name) {
        if (name == "scroll") StartRoutine(Demonstrate());
    });
}

void scrollerTuto::Update() {
    currentScrollPos = scrollContent->AnchoredPosition();
    // The demonstration stops at scrollFinalPos, so the strict comparison leaves it out and only a
    // drag further left counts; the flag then stays set.
    if (currentScrollPos.x < scrollFinalPos.x) isScrolling = true;
}

Routine scrollerTuto::Demonstrate() {
    const Ref<RectTransform> hand = handScroller->Get<RectTransform>();
    for (float elapsed = 0;; elapsed += Time::DeltaTime()) {
        // kDragSeconds is the class's 0.5 here, not the 2 used for the tree.
        const float t = std::min(elapsed / kDragSeconds, 1.f);
        scrollContent->SetAnchoredPosition(Lerp(scrollInitPos, scrollFinalPos, t));
        if (hand) hand->SetAnchoredPosition(Lerp(handInitPOs, scroolHandFinalPos, t));
        if (elapsed >= kDragSeconds) break;
        co_await NextFrame();
    }
}
