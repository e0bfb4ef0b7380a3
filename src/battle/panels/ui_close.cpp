/*
 * Closes panels by deactivating them or moving them away, and for the tree panel also hides the
 * selected tree's range. The static methods search all close buttons for one whose linked tree
 * panel is open.
 */
#include "battle/panels/ui_close.h"

#include <algorithm>

#include "battle/panels/canvas_world.h"
#include "battle/panels/ui_upgrade.h"

void UIclose::Start() {
    if (!controlled) Get<Button>()->onClick.Subscribe(this, &UIclose::ClosePanel);
}

void UIclose::ClosePanel() {
    for (GameObject* panel : targetUI)
        setActiveFalse ? panel->SetActive(false) : panel->SetPosition(CanvasWorld::kHiddenPosition);
    close = true;
    if (!linkToTree) return;
    treeSelected->UnshowRange();
    // Clears the panel's open flag, which the move above doesn't touch; without this TreePanelOpen
    // would still report it open.
    targetUI.front()->Get<CanvasWorld>()->Close();
}

void UIclose::CloseTreePanel() {
    for (UIclose* button : FindAllByType<UIclose>()) {
        if (button->linkToTree && button->targetUI.front()->Get<CanvasWorld>()->CanvasIsActivate) button->ClosePanel();
    }
}

bool UIclose::TreePanelOpen() {
    return std::ranges::any_of(FindAllByType<UIclose>(), [](const UIclose* button) {
        return button->linkToTree && button->targetUI.front()->Get<CanvasWorld>()->CanvasIsActivate;
    });
}
