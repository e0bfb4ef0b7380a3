/*
 * Plays the part of the user on a canvas of 800 by 1600 and checks layout, clicks, scrolling and
 * text entry. The fixture's stage makes the camera, and widgets are added below one screen object.
 * Input goes in as taps, drags, wheel turns and keys, either at a pixel or at a control's name.
 * Results are read from the widgets, from the click counter shared by the buttons, or from the
 * stage's list of what is shown and within reach.
 */
#include <gmock/gmock.h>

#include "platform/input.h"
#include "scenes/widgets/dialog.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// One pixel is one canvas unit here, and the canvas's centre is at (400, 800).
class Ui : public testing::Test {
protected:
    Stage stage{[] { MakeCamera(); }, {.windowSize = {800, 1600}}};
    GameObject& screen = MakeScreen("Screen");
    int clicks = 0;

    // The button is its own subscription owner, and its clicks add to the one counter of the test.
    Button& AddCounter(GameObject& parent, std::string name, const Place& place) {
        Button& button = AddButton(parent, std::move(name), "Go", place);
        button.onClick.Subscribe(&button, [this] { ++clicks; });
        return button;
    }
};

// Screen pixels count down from the top, so 50 in from the right and 20 down is (750, 20).
TEST_F(Ui, RectanglesFollowTheirAnchorsAndTheCanvasFollowsTheCamera) {
    GameObject& bar = AddBox(screen, "Bar", Place::AlongTop(100));
    GameObject& corner = AddBox(bar, "Corner", Place::TopRight({-50, -20}, {10, 10}));
    const auto onScreen = [&] { return Screen::FromWorld() * corner.Position(); };
    EXPECT_LT(Distance(onScreen(), {750, 20}), 0.01);

    Camera::Main()->gameObject().SetPosition({0, 40});
    Camera::Main()->orthographicSize = 9;
    stage.Frames();
    EXPECT_LT(Distance(onScreen(), {750, 20}), 0.01);
    // The orthographic size is half the view's height. Pixel 20 is 780 above the centre out of
    // 800, so the corner is 8.775 above the camera's 40.
    EXPECT_NEAR(corner.Position().y, 40 + 9 * 780 / 800., 1e-3);

    // The bar's right edge moves to 600 and its top to 30, which takes the corner to (550, 50)
    // without a frame in between. Setting a world position works the other way round: placed right
    // on its anchor, the corner has an anchored position of zero.
    bar.RectOrNull()->SetOffsets({0, -100}, {-200, -30});
    EXPECT_LT(Distance(onScreen(), {550, 50}), 0.01);
    corner.SetPosition(Screen::ToWorld({600, 30}));
    EXPECT_LT(corner.RectOrNull()->AnchoredPosition().Length(), 0.01);
}

TEST_F(Ui, ButtonClicksOnlyWhenPressedAndReleasedOnItInReach) {
    Button& button = AddCounter(screen, "Go", Place::Sized({200, 100}));
    stage.Tap("Go");
    // The button covers 300 to 500 by 750 to 850, so this is just inside its corner.
    stage.Tap(Vec2{302, 752});
    EXPECT_EQ(clicks, 2);

    // Pressed on the button and released off it, then the reverse; neither is a click.
    stage.Drag({400, 800}, {400, 400}, 0.1);
    stage.Drag({400, 400}, {400, 800}, 0.1);
    button.interactable = false;
    stage.Tap(Vec2{400, 800});
    EXPECT_THAT(ErrorOf([&] { stage.Tap("Go"); }), HasSubstr("disabled"));
    button.interactable = true;
    const Dialog dialog = AddDialog(screen, "Cover", "Title", {600, 400});
    dialog.AddCloseButton();
    // The dialog is centred on the button, so the tap lands on the dialog and the button no longer
    // counts as a control in reach.
    stage.Tap(Vec2{400, 800});
    EXPECT_FALSE(stage.Screen().FindControl("Go"));
    EXPECT_EQ(clicks, 2);

    // With raycasts let through, the button can be reached while the dialog still shows.
    dialog.root.Add<CanvasGroup>().blocksRaycasts = false;
    stage.Tap("Go");
    EXPECT_EQ(clicks, 3);
    dialog.root.Get<CanvasGroup>()->blocksRaycasts = true;
    stage.Tap("CloseCover");
    EXPECT_FALSE(stage.Screen().Shows("Title"));
}

TEST_F(Ui, ScrollListTakesDragsFromItsButtonsCoastsAndStaysInRange) {
    GameObject& content = AddScrollList(screen, "List", Place::Sized({400, 400}), 0);
    for (int row = 0; row < 20; ++row) AddCounter(content, "Row" + std::to_string(row), Place::Sized({400, 100}));
    const auto scrolled = [&] { return content.RectOrNull()->AnchoredPosition().y; };
    stage.Frames();
    // Four rows of 100 fill the 400 of the list; rows outside it are not counted as in reach.
    EXPECT_EQ(stage.Screen().controls.size(), 4u);

    // The press starts on a row's button, but once it becomes a drag the list takes it over and no
    // click follows.
    stage.Drag({400, 950}, {400, 750}, 0.3);
    const float atRelease = scrolled();
    EXPECT_NEAR(atRelease, 200, 25);
    stage.Run(3);
    EXPECT_GT(scrolled(), atRelease + 100);
    EXPECT_EQ(clicks, 0);

    // Twenty rows make 2000, of which 400 are visible, so scrolling ends at 1600. The wheel stops
    // right there, while a drag may pull beyond it and springs back after release.
    stage.Wheel({400, 800}, -100);
    EXPECT_EQ(scrolled(), 1600);
    stage.Drag({400, 950}, {400, 650}, 0.2);
    EXPECT_GT(scrolled(), 1600);
    stage.Run(2);
    EXPECT_EQ(scrolled(), 1600);
    stage.Tap("Row19");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, LayoutGroupLinesUpActiveChildrenAndLeavesAMovedOneAlone) {
    auto& grid = AddBox(screen, "Grid", Place::Sized({})).Add<GridLayoutGroup>(2);
    grid.spacing = {10, 20};
    grid.padding.bottom = 40;
    grid.alignment = {0, 1};
    grid.fitWidth = grid.fitHeight = true;
    std::vector<Ref<GameObject>> cells;
    for (int i = 0; i < 4; ++i) cells.push_back(AddBox(grid.gameObject(), "Cell", Place::Sized({100, 50})));
    cells[1]->SetActive(false);
    stage.Frames();
    // The inactive cell takes no room, so three cells fill two columns: 2 * 100 + 10 wide and 2 *
    // 50 + 20 + 40 high. The top is at 80, which puts the first row at 80 - 25 = 55 and the second
    // 70 lower, at -15.
    EXPECT_EQ(grid.Get<RectTransform>()->Size(), (Vec2{210, 160}));
    EXPECT_EQ(cells[2]->LocalPosition(), (Vec2{55, 55}));
    EXPECT_EQ(cells[3]->LocalPosition(), (Vec2{-55, -15}));

    // Moving a child does not by itself make the group lay out again, so the position must outlast
    // the frame.
    cells[3]->SetLocalPosition({0, 500});
    stage.Frames();
    EXPECT_EQ(cells[3]->LocalPosition().y, 500);
}

TEST_F(Ui, SliderAndDropdownReportWhatThePlayerChose) {
    Slider& slider = AddSlider(screen, "Volume", Place::Centre({0, 400}, {472, 88}));
    std::vector<float> values;
    slider.onValueChanged.Subscribe(&slider, [&](float value) { values.push_back(value); });
    // The slider is centred at x = 400. Pressing at 300 already reports a value, and 790 lies
    // beyond its right end at 636, so the value is held at 1.
    stage.Drag({300, 400}, {790, 400}, 0);
    EXPECT_THAT(values, ElementsAre(testing::FloatNear(0.25f, 1e-4), 1));

    Dropdown& dropdown = AddDropdown(screen, "Mode", {"Ask", "Half", "Full"}, Place::Sized({400, 88}));
    // Placed below the dropdown, so that a tap on an open option which went through to the control
    // behind would be counted.
    AddCounter(screen, "Under", Place::Centre({0, -250}, {400, 200}));
    stage.Tap("Mode");
    stage.Tap("ModeOption2");
    EXPECT_EQ(dropdown.Value(), 2);
    stage.Tap("Mode");
    // A tap elsewhere closes the list and keeps the earlier choice, so only the chosen text still
    // shows.
    stage.Tap(Vec2{10, 10});
    EXPECT_TRUE(stage.Screen().Shows("Full"));
    EXPECT_FALSE(stage.Screen().Shows("Half"));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Ui, TextFieldEditsWholeCharactersAndShowsMarkupAsTyped) {
    TextField& field = AddTextField(screen, "Name", "Your name", Place::Sized({500, 96}));
    field.maxCharacters = 6;
    field.onSubmit.Subscribe(&field, [this] { ++clicks; });
    // Nothing has the focus yet, so these keys must go nowhere.
    stage.Type("unheard");
    stage.Tap("Name");
    // Seven characters are typed and six are kept, then Backspace removes one whole character, not
    // one byte of its encoding. The tag counts as three plain characters.
    stage.Type("<b>Ж숲숲숲");
    stage.Key("Backspace");
    stage.Key("Return");
    EXPECT_EQ(field.Value(), "<b>Ж숲");
    EXPECT_TRUE(stage.Screen().Shows("<b>Ж숲"));
    EXPECT_FALSE(stage.Screen().Shows("Your name"));
    EXPECT_EQ(clicks, 1);
}

// A line at full size is 32 high. In a box 130 wide and 200 high the text wraps onto more lines;
// at 160 by 40 two lines of 32 would be too high, so it shrinks. A single long word cannot wrap
// and shrinks as well. The last case has plenty of room and still reports false, so Fits answers
// for more than the size.
TEST_F(Ui, LabelWrapsThenShrinksAndOwnsUpWhenItCannotFit) {
    const struct {
        const char* text;
        Vec2 box;
        bool fits;
        float minHeight, maxHeight;
    } cases[] = {
        {"Grow a maze", {400, 200}, true, 32, 32},
        {"Grow a maze", {130, 200}, true, 64, 80},
        {"Grow a maze", {160, 40}, true, 16, 30},
        {"Verdanquill", {150, 200}, true, 16, 30},
        {"<size=200%>A</size> <color=#ff0000>Лес</color> 숲", {400, 200}, true, 64, 64},
        {"Far too many words for so small a box", {100, 40}, false, 40, 400},
        {"\U0001F333", {400, 200}, false, 32, 32},
    };
    for (const auto& each : cases) {
        const Label& label = AddLabel(screen, "Label", each.text, Place::Sized(each.box));
        EXPECT_EQ(label.Fits(), each.fits) << each.text;
        EXPECT_LE(label.TextBounds().Size().x, each.box.x) << each.text;
        EXPECT_THAT(label.TextBounds().Size().y,
                    testing::AllOf(testing::Ge(each.minHeight), testing::Le(each.maxHeight)))
            << each.text;
    }
    // Only well-formed tags are taken out; what does not parse as one stays as text.
    EXPECT_EQ(AddLabel(screen, "Label", "<b>1</b> <2> <size=x>", Place::Fill()).PlainText(), "1 <2> <size=x>");
}

}  // namespace
