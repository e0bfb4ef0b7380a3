/*
 * Lays out the bottom bar from the table kShortcuts and gives its buttons their actions. The story
 * button loads a scene and is complete here; the others have no action yet when AddBottomBar
 * returns, and OpenWithShortcut adds one, finding the button by the object name that AddShortcut
 * formed.
 */
#include "scenes/lobby/bottom_bar.h"

#include "frontend/flow/open_scene.h"
#include "frontend/menus/menu_nav.h"
#include "frontend/menus/ratio_adapter.h"
#include "scenes/widgets/controls.h"

namespace {

constexpr float kBarHeight = 170;
constexpr Vec2 kShortcutSize{136, 150};

// `name` serves twice: "Nest" gives the object OpenNest and the caption key NestShortcut_id, so a
// renamed entry needs its callers and its text changed too.
struct Shortcut {
    const char* name;
    const char* icon;
    Tone tone;
};
constexpr Shortcut kShortcuts[] = {
    {"Nest", "icons/tree", Tone::green}, {"Story", "icons/flag", Tone::blue},   {"Quests", "icons/medal", Tone::gold},
    {"Shop", "icons/soul", Tone::gold},  {"Options", "icons/gear", Tone::wood},
};

Button& AddShortcut(GameObject& row, const Shortcut& shortcut) {
    Button& button =
        AddBlankButton(row, "Open" + std::string(shortcut.name), Place::Sized(kShortcutSize), shortcut.tone);
    AddIcon(button.gameObject(), "Icon", shortcut.icon, Place::Top({0, -48}, {76, 76}));
    Label& caption = AddLabel(button.gameObject(), "Caption", Localised(std::string(shortcut.name) + "Shortcut_id"),
                              Place::Bottom({0, 30}, {130, 40}), Theme::kBody.Sized(24));
    caption.style.wrap = false;
    return button;
}

}  // namespace

GameObject& AddBottomBar(GameObject& screen) {
    GameObject& bar = AddBox(screen, "BottomBar", Place::AlongBottom(kBarHeight));
    // Negative insets let the board reach past the bar, by 30 at the sides and top and by 10
    // below.
    AddPanel(bar, "Board", "ui/panel_wood", Place::Fill({-30, -30, -30, -10}));
    GameObject& row = AddRow(bar, "Shortcuts", Place::Fill({10, 10, 10, 8}), 6);
    for (const Shortcut& shortcut : kShortcuts) AddShortcut(row, shortcut);

    // The story's levels lie on the world map, a scene of its own.
    auto& story = row.FindBelow("OpenStory")->Add<OpenScene>();
    story.usedAsButton = story.useAsSimple = true;
    story.sceneToLoad = "WorldMap";

    auto& adapter = bar.Add<RatioAdapter>();
    adapter.topPanel = bar.RectOrNull();
    adapter.uiAdapter = UIRatioAdapter::bottom;
    adapter.PosYtoAdd = 40;
    return bar;
}

// `shortcut` has to be a name from kShortcuts and `bar` already filled, since the button found is
// used at once.
void OpenWithShortcut(GameObject& bar, const std::string& shortcut, GameObject& panel) {
    GameObject& button = *bar.FindBelow("Open" + shortcut);
    auto& navigation = button.Add<MenuNav>();
    navigation.panelToOpen = {panel.RectOrNull()};
    button.Get<Button>()->onClick.Subscribe(&navigation, &MenuNav::OpenPanel);
}
