/*
 * Makes the plain parts that screens are composed of: a canvas, then nested boxes, pictures,
 * labels and lined-up groups. Panels, rows and columns start from AddBox, which names a child and
 * gives it its rectangle, and then add their own component to it. What was made is returned by
 * reference, so a caller can adjust it afterwards, as AddIcon does with a panel.
 */
#include "scenes/widgets/basics.h"

#include "frontend/menus/scroller_limit.h"
#include "frontend/text/text_localiser_ui.h"

namespace {
constexpr float kOutlineEms = 0.11f;
}

// The constructors of Words leave isKey false, so a bare string is shown literally, even one that
// looks like a key.
Words Localised(std::string key) {
    Words words(std::move(key));
    words.isKey = true;
    return words;
}

Camera& MakeCamera() {
    GameObject& events = GameObject::Create("EventSystem");
    auto& system = events.Add<EventSystem>();
    events.Add<ScrollerLimit>().eventSystem = system;

    auto& camera = GameObject::Create("Main Camera").Add<Camera>();
    camera.background = Theme::kForest;
    return camera;
}

GameObject& MakeScreen(std::string name, int order) {
    auto& canvas = GameObject::Create(std::move(name)).Add<Canvas>();
    canvas.sortingOrder = order;
    canvas.FitToScreen();
    return canvas.gameObject();
}

GameObject& AddBox(GameObject& parent, std::string name, const Place& place) {
    return place.ApplyTo(parent.AddChild(std::move(name))).gameObject();
}

Image& AddIcon(GameObject& parent, std::string name, const std::string& sprite, const Place& place) {
    Image& icon = AddPanel(parent, std::move(name), sprite, place);
    icon.preserveAspect = true;
    // An icon often lies on a button, where it would otherwise catch the press meant for the
    // button.
    icon.raycastTarget = false;
    return icon;
}

Image& AddPanel(GameObject& parent, std::string name, const std::string& sprite, const Place& place) {
    return AddBox(parent, std::move(name), place).Add<Image>(Sprite::Load(sprite));
}

Image& AddPanel(GameObject& parent, std::string name, Color color, const Place& place) {
    auto& panel = AddBox(parent, std::move(name), place).Add<Image>();
    panel.color = color;
    return panel;
}

Label& AddLabel(GameObject& parent, std::string name, const Words& words, const Place& place,
                Theme::Lettering lettering) {
    return MakeLabel(AddBox(parent, std::move(name), place), words, lettering);
}

Label& MakeLabel(GameObject& object, const Words& words, Theme::Lettering lettering) {
    auto& label = object.Add<Label>();
    label.style.fontSize = lettering.size;
    label.style.alignment.x = lettering.alignment;
    label.color = lettering.color;
    label.outlineColor = Theme::kOutline;
    label.outlineWidth = lettering.outlined ? kOutlineEms : 0;
    if (words.isKey) {
        // A key is not written to the label's text, or the player could see it raw. The localiser
        // gets it instead, and is added after the label because it serves the one on its own
        // object.
        object.Add<TextLocaliserUI>(words.text);
    } else {
        label.text = words.text;
    }
    return label;
}

GameObject& AddRow(GameObject& parent, std::string name, const Place& place, float spacing) {
    GameObject& row = AddBox(parent, std::move(name), place);
    row.Add<HorizontalLayoutGroup>().spacing.x = spacing;
    return row;
}

GameObject& AddColumn(GameObject& parent, std::string name, const Place& place, float spacing) {
    GameObject& column = AddBox(parent, std::move(name), place);
    column.Add<VerticalLayoutGroup>().spacing.y = spacing;
    return column;
}
