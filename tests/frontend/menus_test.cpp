/*
 * Checks small menu components one at a time: panels that open and close, bars that adapt to tall
 * screens, the battle option, the drag threshold and the outside links. Objects are made by hand
 * on a bare Stage, whose options stand in for the device, such as its window size, its density or
 * its way of opening a link. Where a component works with MenuNav, the test closes and reopens the
 * panel to see that the layout survives.
 */
#include <gmock/gmock.h>

#include "frontend/menus/ignore_ui_raycast_when_inactive.h"
#include "frontend/menus/menu_nav.h"
#include "frontend/menus/option_settings.h"
#include "frontend/menus/prevent_click_drag.h"
#include "frontend/menus/ratio_adapter.h"
#include "frontend/menus/scroller_limit.h"
#include "frontend/menus/ui_controller.h"
#include "platform/preferences.h"
#include "platform/ui.h"
#include "support/stage.h"

namespace {

MenuNav& NavOf(RectTransform& panel) {
    auto& nav = GameObject::Create("nav").Add<MenuNav>();
    // One panel serves both lists, so closing and then opening acts on the same object.
    nav.panelToOpen = nav.panelToClose = {panel};
    return nav;
}

TEST(MenuNav, SwitchesPanelsOrParksThem) {
    Stage stage;
    auto& panel = GameObject::Create("panel").Add<RectTransform>();
    panel.SetAnchoredPosition({5, 5});
    auto& nav = NavOf(panel);
    nav.ClosePanel();
    EXPECT_FALSE(panel.gameObject().ActiveSelf());
    nav.OpenPanel();
    EXPECT_EQ(panel.AnchoredPosition(), (Vec2{5, 5}));

    // In this mode the panel stays active and is only moved out of sight. It comes back to the
    // origin, not to the (5, 5) it had before, so a panel with a place of its own needs more than
    // this.
    nav.hideShow = true;
    nav.ClosePanel();
    EXPECT_TRUE(panel.gameObject().ActiveSelf());
    EXPECT_EQ(panel.AnchoredPosition(), (Vec2{-999, 999}));
    nav.OpenPanel();
    EXPECT_EQ(panel.AnchoredPosition(), Vec2{});
}

TEST(RatioAdapter, AdaptsBarsOnTallScreensAndBringsThemBack) {
    using enum UIRatioAdapter;
    // The bar starts as 200 by 100 around its anchor, giving offsets from -50 to 50 in height, and
    // 1080 by 1920 leaves it so. At 2400 a top bar loses 40 at its upper edge, 50 - 40 = 10. With
    // add it grows by 40 instead, 20 on each side, and is anchored to the top. The bottom bar
    // gains 40 above, 50 + 40 = 90, and its row's padding doubles from 6 to 12.
    const struct {
        float screenHeight;
        UIRatioAdapter bar;
        bool add;
        Rect adapted, reopened;  // offsets
        float padding;
    } cases[] = {
        {1920, top, false, {{-100, -50}, {100, 50}}, {{-100, -50}, {100, 50}}, 6},
        {2400, top, false, {{-100, -50}, {100, 10}}, {{-100, -50}, {100, 10}}, 6},
        {2400, top, true, {{-100, -70}, {100, 70}}, {{-100, -70}, {100, 70}}, 6},
        {2400, bottom, false, {{-400, -50}, {400, 90}}, {{-400, -50}, {400, 50}}, 12},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        Stage stage([] {}, {.windowSize = {1080, expected.screenHeight}});
        auto& bar = GameObject::Create("bar").Add<RectTransform>();
        bar.SetSize({200, 100});
        auto& row = bar.gameObject().AddChild("row").Add<RectTransform>().gameObject().Add<HorizontalLayoutGroup>();
        row.padding.bottom = 6;
        auto& adapter = bar.gameObject().Add<RatioAdapter>();
        adapter.topPanel = bar;
        adapter.uiAdapter = expected.bar;
        adapter.Add = expected.add;
        adapter.adaptToBottom = expected.bar == bottom;
        adapter.PosYtoAdd = 40;
        stage.Frames();
        EXPECT_EQ(adapter.ratioIsAdapt, expected.screenHeight == 2400);
        EXPECT_EQ((Rect{bar.OffsetMin(), bar.OffsetMax()}), expected.adapted);
        EXPECT_EQ(bar.AnchorMin().y, expected.add ? 1 : 0.5f);
        EXPECT_EQ(row.padding.bottom, expected.padding);

        auto& nav = NavOf(bar);
        // Parking alone would bring the bar back centred on its anchor: the one from -50 to 10 is
        // 60 high and would end up from -30 to 30. With forceAdapt its offsets are set again on
        // opening. The bottom bar returns without the extra 40, at 50.
        nav.hideShow = nav.forceAdapt = true;
        nav.ClosePanel();
        nav.OpenPanel();
        EXPECT_EQ((Rect{bar.OffsetMin(), bar.OffsetMax()}), expected.reopened);
    }
}

TEST(OptionSettings, TheChoiceOutlivesItsDropdown) {
    Stage stage;
    // The stage outlives the rounds and with it the stored preferences. The first dropdown finds
    // nothing saved and shows 0; the second is a new object and shows the 2 that the first one
    // saved.
    for (const int shown : {0, 2}) {
        auto& dropdown = GameObject::Create("dropdown").Add<Dropdown>();
        dropdown.options = {"Ask", "Half", "Full"};
        dropdown.caption = dropdown.gameObject().Add<Label>();
        auto& settings = dropdown.gameObject().Add<OptionSettings>();
        stage.Frames();
        EXPECT_EQ(dropdown.Value(), shown);
        dropdown.SetValue(2);
        settings.SaveDropDownOption();
        EXPECT_EQ(settings.valueString, "Full");
        EXPECT_EQ(Preferences::GetInt("battleOptions"), 2);
    }
}

TEST(ScrollerLimit, ScalesTheDragThresholdWithTheDensity) {
    // 131.25 is 420 / 3.2, and 34 / 3.2 is about 10.6, which comes out as 10. An unknown density
    // of 0 gives 0.
    for (const auto& [dpi, pixels] : {std::pair{420.f, 34}, {0.f, 0}, {131.25f, 10}}) {
        Stage stage([] {}, {.dpi = dpi});
        auto& events = GameObject::Create("events").Add<EventSystem>();
        // No case expects -1, so even the result 0 proves that the threshold was written.
        events.pixelDragThreshold = -1;
        // On an object without an EventSystem the component must do no harm.
        GameObject::Create("alone").Add<ScrollerLimit>();
        events.gameObject().Add<ScrollerLimit>();
        EXPECT_EQ(events.pixelDragThreshold, pixels);
    }
}

TEST(UIController, OpensOnlyTheLinksThatAreSet) {
    std::vector<std::string> opened;
    Stage stage([] {}, {.openUrl = [&](const std::string& url) { opened.push_back(url); }});
    auto& menu = GameObject::Create("menu").Add<UIController>();
    for (const auto open : {&UIController::OpenInstagram, &UIController::OpenFacebook, &UIController::OpenDiscord,
                            &UIController::OpenContestVote, &UIController::OpenKickstarter,
                            &UIController::OpenPrivacyPolicy, &UIController::OpenGooglePlayStore})
        EXPECT_EQ(ErrorOf([&] { (menu.*open)(); }), "") << "the shipped file lacks a link";

    opened.clear();
    // Replaces the shipped links while the same menu lives on, so the file has to be read again
    // when a link is opened. A value of the wrong type and a key that is absent are errors of
    // their own, and both name the file.
    stage.WriteAsset("links.json", R"({"discord": "https://example.org/chat", "facebook": "", "store": 3})");
    menu.OpenDiscord();
    menu.OpenFacebook();
    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/chat"));
    EXPECT_EQ(ErrorOf([&] { menu.OpenGooglePlayStore(); }), "asset links.json: store: must be a text");
    EXPECT_EQ(ErrorOf([&] { menu.OpenInstagram(); }), "asset links.json: \"instagram\" is missing");
}

}  // namespace
