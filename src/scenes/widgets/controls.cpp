/*
 * Assembles the interactive widgets from panels, labels and icons, and connects those parts to the
 * component that drives them. The button functions pass through MakeButton, which adds the shared
 * click sound. Sliders, dropdowns and text fields follow one order: the object that takes the
 * pointer, its component, then the children to which the component keeps references. Bars and
 * icons let the pointer through, so that it reaches the object behind them.
 */
#include "scenes/widgets/controls.h"

#include "scenes/widgets/sound.h"

namespace {

// A button's face is what its lip leaves.
constexpr Padding kButtonFace{20, 10, 20, 20};
constexpr Padding kIconFace{15, 11, 15, 21};
constexpr float kBarHeight = 36;
// The rim is left free on each side of the fill, so a bar 36 high has a fill of 24.
constexpr float kBarRim = 6;
constexpr float kKnobSize = 72;
constexpr float kListMargin = 22;
constexpr int kPopupOrder = 1000;

// The source outlives scene changes, so that a button which causes one is heard to the end.
void PlayClick() {
    constexpr auto kName = "InterfaceSounds";
    // The first click makes the speaker; later ones find it by name, even after a change of scene.
    Ref<GameObject> speaker = FindByName(kName);
    if (!speaker) {
        speaker = GameObject::Create(kName);
        speaker->KeepAcrossScenes();
        AddAudioSource(*speaker);
    }
    speaker->Get<AudioSource>()->PlayOneShot(AudioClip::Load("sounds/click"));
}

void BuildDropdownItem(GameObject& item) {
    // The item must already hang in the list, as its width comes from the parent: a list 400 wide
    // gives rows of 356.
    Place::Sized({item.Parent()->RectOrNull()->Size().x - 2 * kListMargin, Theme::kTouchSize}).ApplyTo(item);
    item.Add<Image>(Sprite::Load("ui/row"));
    MakeButton(item);
    AddLabel(item, "Text", "", Place::Fill(kButtonFace), Theme::kInk);
}

void AddPopup(Dropdown& dropdown) {
    GameObject& popup = AddBox(dropdown.gameObject(), "Popup", Place::Fill());
    popup.Add<Canvas>(Canvas::Space::world).sortingOrder = kPopupOrder;
    constexpr Vec2 kWholeScreen{8000, 8000};
    // An unseen sheet catches a press outside the list and closes it. It must be added before the
    // list, so that the list lies over it and the options get their presses. It has a bare Button,
    // without MakeButton, and so makes no click.
    AddPanel(popup, "CloseList", kClear, Place::Sized(kWholeScreen))
        .gameObject()
        .Add<Button>()
        .onClick.Subscribe(&dropdown, &Dropdown::Close);

    Place hanging = Place::AlongBottom(0);
    // With its pivot at the top, the list starts at the dropdown's lower edge and grows downwards
    // as fitHeight makes room for the options.
    hanging.pivot.y = 1;
    GameObject& list = AddPanel(popup, "List", "ui/panel_wood", hanging).gameObject();
    auto& column = list.Add<VerticalLayoutGroup>();
    column.padding = {kListMargin, kListMargin, kListMargin, kListMargin + 6};
    column.fitHeight = true;

    popup.SetActive(false);
    dropdown.popup = popup;
    dropdown.list = list;
    dropdown.item = {"Option", BuildDropdownItem};
}

}  // namespace

Button& AddBlankButton(GameObject& parent, std::string name, const Place& place, Tone tone) {
    // Indexed by Tone, so the order must match the enum: Tone::red is 2 and picks ui/button_red. A
    // new tone needs its sprite at the same position.
    constexpr const char* kSprites[] = {"ui/button_green", "ui/button_blue", "ui/button_red", "ui/button_gold",
                                        "ui/button_wood"};
    return MakeButton(AddPanel(parent, std::move(name), kSprites[static_cast<int>(tone)], place).gameObject());
}

Image& AddBar(GameObject& parent, const Place& place, Color color) {
    Image& track = AddPanel(parent, "Track", "ui/bar_track", place);
    Image& fill = AddPanel(track.gameObject(), "Fill", "ui/bar_fill", Place::Fill(kBarRim));
    track.raycastTarget = fill.raycastTarget = false;
    fill.color = color;
    return fill;
}

Button& MakeButton(GameObject& object) {
    auto& button = object.Add<Button>();
    // The button is its own subscriber here, and WithoutItsClick relies on that to find this
    // handler. Subscribe a button's actions under another object, so that removing the sound
    // leaves them alone.
    button.onClick.Subscribe(&button, PlayClick);
    return button;
}

void WithoutItsClick(Button& button) {
    button.onClick.Unsubscribe(&button);
}

Button& AddButton(GameObject& parent, std::string name, const Words& words, const Place& place, Tone tone) {
    Button& button = AddBlankButton(parent, std::move(name), place, tone);
    AddLabel(button.gameObject(), "Text", words, Place::Fill(kButtonFace), Theme::kBody.Sized(38));
    return button;
}

Button& AddIconButton(GameObject& parent, std::string name, const std::string& icon, const Place& place, Tone tone) {
    Button& button = AddBlankButton(parent, std::move(name), place, tone);
    AddIcon(button.gameObject(), "Icon", icon, Place::Fill(kIconFace));
    return button;
}

Slider& AddSlider(GameObject& parent, std::string name, const Place& place) {
    GameObject& object = AddPanel(parent, std::move(name), kClear, place).gameObject();
    auto& slider = object.Add<Slider>();
    // The track is half a knob narrower than the slider, 18 at either end: a slider 400 wide has a
    // track of 364. Show comes last, once fill and handle are set.
    slider.fill = AddBar(object, {{0, 0.5f}, {1, 0.5f}, {}, {-kKnobSize / 2, kBarHeight}}, Theme::kLeaf);
    slider.handle = AddIcon(object, "Handle", "ui/knob", Place::Sized({kKnobSize, kKnobSize})).Get<RectTransform>();
    slider.Show();
    return slider;
}

Slider& AddProgressBar(GameObject& parent, std::string name, const Place& place, Color color) {
    // A box without a picture, and no handle: nothing here receives the pointer, so the value
    // changes through code alone.
    GameObject& object = AddBox(parent, std::move(name), place);
    auto& bar = object.Add<Slider>();
    bar.fill = AddBar(object, Place::Fill(), color);
    bar.Show();
    return bar;
}

Dropdown& AddDropdown(GameObject& parent, std::string name, std::vector<std::string> options, const Place& place) {
    GameObject& object = AddPanel(parent, std::move(name), "ui/row", place).gameObject();
    auto& dropdown = object.Add<Dropdown>();
    dropdown.options = std::move(options);
    // The arrow reaches 74 in from the right edge, 48 to its centre and half of its 52, which the
    // caption's margin of 84 clears.
    dropdown.caption = AddLabel(object, "Caption", "", Place::Fill({28, 10, 84, 14}), Theme::kInk.Left());
    AddIcon(object, "Arrow", "icons/chevron_down", Place::Right({-48, 2}, {52, 52}));
    AddPopup(dropdown);
    return dropdown;
}

TextField& AddTextField(GameObject& parent, std::string name, const Words& placeholder, const Place& place) {
    GameObject& object = AddPanel(parent, std::move(name), "ui/field", place).gameObject();
    const Place inside = Place::Fill({28, 16, 28, 12});
    const Theme::Lettering ink = Theme::kInk.Sized(36).Left();
    auto& field = object.Add<TextField>();
    field.placeholder =
        AddLabel(object, "Placeholder", placeholder, inside, ink.In(ink.color.WithAlpha(0.4f))).gameObject();
    field.label = AddLabel(object, "Text", "", inside, ink);
    field.label->style.wrap = false;
    // As a child of the text, the caret is placed relative to the text's rectangle and not the
    // whole field's.
    field.caret = AddPanel(field.label->gameObject(), "Caret", ink.color, Place::Sized({3, 42}));
    return field;
}

GameObject& AddScrollList(GameObject& parent, std::string name, const Place& place, float spacing) {
    GameObject& view = AddPanel(parent, std::move(name), kClear, place).gameObject();
    view.Add<RectMask>();
    // The content starts without height at the top of the view and grows with its rows, while the
    // mask cuts off what reaches past the view.
    GameObject& content = AddColumn(view, "Content", Place::AlongTop(0), spacing);
    content.Get<LayoutGroup>()->fitHeight = true;
    view.Add<ScrollView>().content = content.RectOrNull();
    return content;
}
