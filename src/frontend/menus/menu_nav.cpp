/*
 * One flag picks for both methods between switching panels off and parking them off screen, so a
 * panel must be opened in the way it was closed.
 */
#include "frontend/menus/menu_nav.h"

#include "frontend/menus/ratio_adapter.h"

namespace {
constexpr Vec2 kOffScreen{-999, 999};
}

void MenuNav::OpenPanel() {
    for (const auto& panel : panelToOpen) {
        if (!hideShow) {
            panel->gameObject().SetActive(true);
        } else if (forceAdapt) {
            // An adapted bar may not rest at zero, so its adapter restores the position.
            panel->Get<RatioAdapter>()->ForceAdapt();
        } else {
            panel->SetAnchoredPosition({});
        }
    }
}

void MenuNav::ClosePanel() {
    for (const auto& panel : panelToClose) {
        if (hideShow) {
            // A parked panel stays active.
            panel->SetAnchoredPosition(kOffScreen);
        } else {
            panel->gameObject().SetActive(false);
        }
    }
}
