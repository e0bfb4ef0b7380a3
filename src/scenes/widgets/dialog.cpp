/*
 * Builds a dialog as three nested objects: a root that shades the parent, a sheet on it, and a
 * body inside the sheet for the caller's widgets. Showing and hiding work by activating the root,
 * which also restarts the sheet's animation.
 */
#include "scenes/widgets/dialog.h"

#include "frontend/menus/menu_nav.h"
#include "platform/tween.h"

namespace {

// The ribbon is 120 high with its centre 12 below the sheet's top, so it reaches 72 down; the
// margin of 84 keeps the body clear of it.
constexpr Padding kInsideFrame{48, 84, 48, 48};
constexpr float kRibbonHeight = 120;

// Makes its object spring to its size each time it appears.
class PopUp : public Component {
    void OnEnable() override {
        gameObject().SetLocalScale({0.85f, 0.85f});
        Tween::Scale(gameObject(), 1, 0.22f).WithEase(Ease::outBack);
    }
};

}  // namespace

Dialog AddDialog(GameObject& parent, std::string name, const Words& title, Vec2 size) {
    GameObject& root = AddPanel(parent, std::move(name), Theme::kShade, Place::Fill()).gameObject();
    GameObject& sheet = AddPanel(root, "Sheet", "ui/panel_parchment", Place::Sized(size)).gameObject();
    // On the sheet and not the root, so that the shade covers the parent at full size while the
    // sheet springs.
    sheet.Add<PopUp>();
    GameObject& body = AddBox(sheet, "Body", Place::Fill(kInsideFrame));
    const Place top = Place::Top({0, -12}, {size.x - 150, kRibbonHeight});
    GameObject& ribbon = AddPanel(sheet, "Ribbon", "ui/ribbon", top).gameObject();
    AddLabel(ribbon, "Title", title, Place::Fill({76, 22, 76, 38}), Theme::kHeading);
    return {root, sheet, body};
}

Button& Dialog::AddCloseButton() const {
    const Place corner = Place::TopRight({-26, -26}, {Theme::kTouchSize, Theme::kTouchSize});
    Button& close = AddIconButton(sheet, "Close" + root.Name(), "icons/close", corner, Tone::red);
    auto& navigation = close.gameObject().Add<MenuNav>();
    navigation.panelToClose = {root.RectOrNull()};
    close.onClick.Subscribe(&navigation, &MenuNav::ClosePanel);
    return close;
}
