/*
 * Records the bar's vertical offsets when it starts and, on a narrow screen, grows, lowers or
 * raises the bar. `ForceAdapt` later reuses the recorded values instead of measuring a bar that
 * has been moved.
 */
#include "frontend/menus/ratio_adapter.h"

#include "platform/graphics/camera.h"
#include "platform/log.h"
#include "platform/ui/layout_group.h"

namespace {
constexpr float kNarrowestPlainRatio = 0.56f;
constexpr float kReachPastAnchors = 400;
}  // namespace

void RatioAdapter::Start() {
    // Read before any change, because `Widen` builds on these offsets; repeated calls therefore do
    // not add up.
    offSetMinY = topPanel->OffsetMin().y;
    offSetMaxY = topPanel->OffsetMax().y;
    const float cameraRatio = Screen::Size().x / Screen::Size().y;
    // Width over height: 1080 by 1920 gives 0.5625 and is left alone, while 1080 by 2400 gives
    // 0.45 and is adapted.
    if (cameraRatio >= kNarrowestPlainRatio) return;

    ratioIsAdapt = true;
    if (uiAdapter == UIRatioAdapter::bottom) {
        RaiseBottomBar();
    } else if (Add) {
        GrowTopBar();
    } else {
        LowerTopBar();
    }
}

void RatioAdapter::ForceAdapt() {
    // Only `LowerTopBar` sets `currentYpos`; a bar adapted in another way, or not at all, returns
    // to 0.
    topPanel->SetAnchoredPosition({0, currentYpos});
    if (adaptToBottom) Widen(0);
}

void RatioAdapter::GrowTopBar() {
    // The size is read before the anchors change, since it can depend on them, and is set again
    // afterwards.
    const Vec2 size = topPanel->Size() + Vec2{0, PosYtoAdd};
    topPanel->SetAnchors({topPanel->AnchorMin().x, 1}, {topPanel->AnchorMax().x, 1});
    topPanel->SetSize(size);
    topPanel->SetAnchoredPosition({});
}

void RatioAdapter::LowerTopBar() {
    topPanel->SetOffsets(topPanel->OffsetMin(), topPanel->OffsetMax() - Vec2{0, PosYtoAdd});
    currentYpos = topPanel->AnchoredPosition().y;
    Log::Info("RatioAdapter ", currentYpos);
}

void RatioAdapter::RaiseBottomBar() {
    Widen(PosYtoAdd);
    for (const auto& row : topPanel->gameObject().GetAllInChildren<HorizontalLayoutGroup>()) {
        Log::Info("Adding on bottom");
        row->padding.bottom *= 2;
    }
}

void RatioAdapter::Widen(float raise) {
    topPanel->SetOffsets({-kReachPastAnchors, offSetMinY}, {kReachPastAnchors, offSetMaxY + raise});
}
