/*
 * Turns a fixed table of links into buttons whose visibility depends on the settings. Each entry
 * pairs a link's name with the UIController method that opens it.
 */
#include "scenes/widgets/links.h"

#include <algorithm>

#include "frontend/menus/ui_controller.h"
#include "platform/settings.h"

namespace {

// The name serves as settings key and as the stem of others: "discord" gives the object
// "discordLink" and the text key "discordLink_id".
constexpr std::pair<const char*, void (UIController::*)()> kLinks[] = {
    {"instagram", &UIController::OpenInstagram},     {"facebook", &UIController::OpenFacebook},
    {"discord", &UIController::OpenDiscord},         {"contestVote", &UIController::OpenContestVote},
    {"kickstarter", &UIController::OpenKickstarter}, {"privacyPolicy", &UIController::OpenPrivacyPolicy},
    {"store", &UIController::OpenGooglePlayStore},
};

}  // namespace

Button& AddLinkButton(GameObject& parent, const std::string& link, const Place& place) {
    Button& button = AddButton(parent, link + "Link", Localised(link + "Link_id"), place, Tone::blue);
    for (const auto& [name, open] : kLinks) {
        if (name == link) button.onClick.Subscribe(&button.gameObject().Add<UIController>(), open);
    }
    // A link without an address still gets its button, merely inactive.
    button.gameObject().SetActive(!Settings::Text("links", link).empty());
    return button;
}

// Applies the same test as AddLinkButton, so the count equals the buttons that AddLinkButtons
// leaves active.
int LinkCount() {
    return static_cast<int>(
        std::ranges::count_if(kLinks, [](const auto& link) { return !Settings::Text("links", link.first).empty(); }));
}

void AddLinkButtons(GameObject& parent, Vec2 size) {
    for (const auto& [name, open] : kLinks) AddLinkButton(parent, name, Place::Sized(size));
}
