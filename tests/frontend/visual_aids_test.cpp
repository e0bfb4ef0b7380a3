/*
 * Checks the tutorial's visual helpers one by one: the mask that leaves a hole over an object, the
 * demonstrations of scrolling and sending, the upgrade pointer and the income picture. Most of
 * them run on a bare stage with hand-made objects, and animation events are raised by the test
 * instead of being waited for. The sending demonstration alone needs a battle, since it counts on
 * the label of the battle's own CreepArrow.
 */
#include <gtest/gtest.h>

#include "battle/trees/select_place.h"
#include "battle/wardens/creep_arrow.h"
#include "frontend/tutorial/demonstrations.h"
#include "frontend/tutorial/focus_mask.h"
#include "frontend/tutorial/income_explainer.h"
#include "platform/ui.h"
#include "scenes/widgets/place.h"
#include "support/battle.h"
#include "support/stage.h"

namespace {

GameObject& Placed(const char* name, Vec2 at) {
    GameObject& object = GameObject::Create(name);
    object.SetPosition(at);
    return object;
}

TEST(FocusMask, TheHoleMovesOntoEachObjectWhileTheShadeStaysAndGoesHomeUnfocused) {
    Stage stage;
    auto& controller = Placed("Mask", {0.5f, -1}).Add<InvertMaskController>();
    controller.parentFocus = GameObject::Create("Hole").Add<Image>();
    // The shade starts as a child of the controller, so it stands at the controller's position;
    // that is the place it must keep while the hole moves.
    GameObject& shade = GameObject::Create("Shade", &controller.gameObject());
    controller.childHidder = shade.Add<CutouMaskUI>();
    // Not equal means that the shade is drawn only where the stencil differs from its reference,
    // which is what leaves the hole open.
    EXPECT_EQ(controller.childHidder->material.stencilComp, Material::kStencilNotEqual);
    // The second target is focused without going home in between, which would show any drift that
    // builds up from one move to the next.
    for (const Vec2 at : {Vec2{2, 3}, Vec2{-1, 4}}) {
        controller.FocusOnObject(&Placed("Target", at));
        EXPECT_EQ(controller.parentFocus->gameObject().Position(), at);
        EXPECT_EQ(shade.Parent(), &controller.parentFocus->gameObject());
        // The shade now hangs under the hole, yet its own position has not changed, so each move
        // of the hole must be made up for.
        EXPECT_EQ(shade.Position(), (Vec2{0.5f, -1}));
    }
    controller.UnfocusOnObject();
    EXPECT_EQ(controller.parentFocus->gameObject().Position(), (Vec2{0, 0}));
    EXPECT_EQ(shade.Parent(), &controller.gameObject());
}

// A wide plaque hanging from its top left corner: the hole goes to its middle and grows to take it all in, and shrinks
// back for a small button.
TEST(FocusMask, TheHoleCoversTheWholeOfWhatItFocuses) {
    Stage stage;
    auto& controller = GameObject::Create("Mask").Add<InvertMaskController>();
    GameObject& hole = GameObject::Create("Hole");
    Place::Sized({230, 230}).ApplyTo(hole);
    controller.parentFocus = hole.Add<Image>();
    controller.childHidder = GameObject::Create("Shade", &controller.gameObject()).Add<CutouMaskUI>();
    GameObject& plaque = GameObject::Create("Plaque");
    // The pivot is the top left corner, so the position set next is that corner and not the
    // middle.
    Place::Sized({272, 112}).ApplyTo(plaque).SetPivot({0, 1});
    plaque.SetPosition({100, 500});
    controller.FocusOnObject(&plaque);
    // From the corner at (100, 500), half the size of 272 by 112 leads to 100 + 136 = 236 and 500
    // - 56 = 444.
    EXPECT_EQ(hole.Position(), (Vec2{236, 444}));
    EXPECT_GE(hole.Get<RectTransform>()->Size().x, 272);
    GameObject& button = GameObject::Create("Button");
    Place::Sized({80, 80}).ApplyTo(button);
    controller.FocusOnObject(&button);
    // The button's 80 fits well within the hole's first size, so the hole returns to 230 and does
    // not shrink to the button.
    EXPECT_EQ(hole.Get<RectTransform>()->Size(), (Vec2{230, 230}));
}

TEST(ScrollDemonstration, OnlyADragBeyondTheDemonstrationsEndCounts) {
    // At 0 the list lies exactly where the demonstration left it, at -120, which must not count;
    // at 1 it lies at -121, which must.
    for (const float beyond : {0.f, 1.f}) {
        Stage stage;
        GameObject& list = GameObject::Create("List");
        auto& content = Place::Sized({400, 100}).ApplyTo(list);
        GameObject& hand = GameObject::Create("Hand");
        Place::Sized({50, 50}).ApplyTo(hand);
        auto& scroller = GameObject::Create("Scroller").Add<scrollerTuto>();
        scroller.scrollContent = content;
        scroller.handScroller = hand.Add<Skeleton>(Rig::Load("hand"));
        scroller.offset = 120;
        // One frame lets the components start before the event is raised.
        stage.Frames(1);
        scroller.handScroller->onEvent.Raise("scroll");
        stage.Run(0.6);
        EXPECT_EQ(content.AnchoredPosition().x, -120) << "the demonstration drags to its end";
        // The demonstration's own movement must not be taken for the player's.
        EXPECT_FALSE(scroller.isScrolling);
        content.SetAnchoredPosition({-120 - beyond, 0});
        stage.Frames(1);
        EXPECT_EQ(scroller.isScrolling, beyond > 0);
    }
}

TEST(SendDemonstration, TheArrowCountsToTenInEachRiseAndKeepsItAtTheTop) {
    Battle game({.wardens = {WardenCode::spikeep}});
    game.engine.MakeCurrent();
    GameObject& pointer = GameObject::Create("Pointer");
    auto& show = pointer.Add<ShowSpawn>();
    show.wardenUI = PlayerInfo::Ui("spikeep").Get<RectTransform>();
    // The count appears on the battle's arrow and not on the pointer, so this label is what the
    // checks read.
    const Label& count = *FindByType<CreepArrow>()->spawnValTxt;
    game.Frames(5);
    EXPECT_EQ(pointer.LocalPosition(), (Vec2{})) << "idle until asked";
    show.ShowSpawnVal(true);
    // Shortly before a full second the rise is at its top. Half a second more, at 1.48, still
    // falls in the pause, and at 2.28 the next rise is counting.
    game.Run(0.98);
    EXPECT_EQ(count.text, "x10");
    EXPECT_NEAR(pointer.LocalPosition().y, ShowSpawn::kRise, 5);
    game.Run(0.5);
    EXPECT_EQ(count.text, "x10") << "the pause keeps the count";
    game.Run(0.8);
    EXPECT_NE(count.text, "x10") << "the next rise counts again";
    show.ShowSpawnVal(false);
    EXPECT_FALSE(pointer.ActiveSelf());
    // Turning the demonstration on does not make the pointer visible again after it was turned
    // off; whoever shows the step has to do that.
    show.ShowSpawnVal(true);
    EXPECT_FALSE(pointer.ActiveSelf()) << "showing is the step's";
}

TEST(UpgradePointer, StandsOnTheLastTreeOfItsList) {
    Stage stage;
    GameObject& hand = GameObject::Create("Hand");
    hand.SetActive(false);
    auto& pointer = GameObject::Create("Pointer").Add<AllowUpgrade>();
    pointer.handShowing = hand;
    // The last tree is neither the first added nor the highest, so the hand can only end at (3,
    // -1) by following the order of the list.
    for (const Vec2 at : {Vec2{1, 1}, Vec2{2, 2}, Vec2{3, -1}}) {
        GameObject& tree = Placed("Tree", at);
        tree.SetActive(false);  // a tree only as far as the pointer looks
        tree.Add<SelectPlace>();
        pointer.aimAndShoots.push_back(tree.Add<AimAndShoot>());
    }
    stage.Frames(1);
    EXPECT_TRUE(hand.ActiveSelf());
    EXPECT_EQ(hand.Position(), (Vec2{3, -1}));
}

TEST(IncomeExplainer, ItsAnimationsEventsSpendEarnAndPay) {
    Stage stage;
    GameObject& picture = GameObject::Create("Explainer");
    auto& skeleton = picture.Add<Skeleton>(Rig::Load("income_explainer"));
    auto& explainer = picture.Add<IncomXplain>();
    Label* labels[3];
    for (Label*& label : labels) label = &GameObject::Create("Label").Add<Label>();
    explainer.textCurrentSparthen = *labels[0];
    explainer.textCurrentIncome = *labels[1];
    explainer.textCurrentIncome2 = *labels[2];
    stage.Frames(1);
    // The events run one after another on the same explainer, so each row gives all three labels
    // as they stand by then. Income of 11 on a balance of 9 gives the 20 of the last row, and an
    // unknown event changes nothing.
    const struct {
        const char* event;
        const char* balance;
        const char* income;
        const char* paid;
    } steps[] = {{"spend", "9", "", ""},
                 {"+incomewait", "9", "11", ""},
                 {"other", "9", "11", ""},
                 {"income", "20", "11", "+11"}};
    for (const auto& step : steps) {
        skeleton.onEvent.Raise(step.event);
        EXPECT_EQ(labels[0]->text, step.balance) << step.event;
        EXPECT_EQ(labels[1]->text, step.income) << step.event;
        EXPECT_EQ(labels[2]->text, step.paid) << step.event;
    }
}

}  // namespace
