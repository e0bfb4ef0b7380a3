/*
 * Cycles the card bar through its panels, one step per press. Show does the switching for both
 * Start and the button: it moves every list off the screen, then brings the chosen one back and
 * gives the button its picture. listManager must hold at least one panel before Start.
 */
#include "battle/building/open_tower_list.h"

#include "battle/panels/ui_close.h"
#include "frontend/audio/master_source.h"
#include "platform/scene.h"

namespace {
constexpr Vec2 kBelowTheScreen{0, -800};
}

void OpenTowerList::Start() {
    Get<Button>()->onClick.Subscribe(this, &OpenTowerList::OpenTowerPanel);
    audioSource = AddAudioSource(gameObject());
    Show(0);
}

void OpenTowerList::OpenTowerPanel() {
    UIclose::CloseTreePanel();
    audioSource->PlayOneShot(UIclic);
    // With three panels the presses go 1, 2, 0. A panel that isn't allowed stops the turn rather
    // than being skipped; panel 0 needs no permission.
    const int next = (refContentpanel + 1) % static_cast<int>(listManager.size());
    if (next > 0 && !listManager[next].allowOpen) return;
    if (next > 0) listOpened = true;
    Show(next);
}

void OpenTowerList::Show(int panel) {
    refContentpanel = panel;
    for (const OpenTLManager& other : listManager) other.contentList->SetAnchoredPosition(kBelowTheScreen);
    const OpenTLManager& shown = listManager.at(panel);
    shown.contentList->SetAnchoredPosition({});
    scrollView->content = shown.contentList;
    picture->sprite = shown.buttonSprite;
    picture->material.SetColor("_OutlineColor", shown.buttonColor);
}
