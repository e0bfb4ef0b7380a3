/*
 * Passes the menu's buttons on to the game services or to the device's browser.
 */
#include "frontend/menus/ui_controller.h"

#include "platform/device.h"
#include "platform/settings.h"
#include "services/game_services.h"

void UIController::ShowLeaderboard() {
    GameServices::ShowLeaderboardUI();
}

void UIController::ShowAchievement() {
    GameServices::ShowAchievementUI();
}

// `link` is a name in the "links" settings, not an address.
void UIController::Open(const std::string& link) {
    const std::string url = Settings::Text("links", link);
    if (!url.empty()) Device::OpenUrl(url);
}
