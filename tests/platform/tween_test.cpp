/*
 * Runs tweens on a Stage and checks the values they leave on objects part of the way, at the end
 * and after being stopped. A tween is started by a static function that takes its target, goal and
 * duration; ease, delay, loops and a completion handler are chained onto the result. Time passes
 * only through the stage, so each expected value follows from the seconds run so far.
 */
#include "platform/tween.h"

#include <gmock/gmock.h>

#include "platform/graphics/sprite_renderer.h"
#include "support/stage.h"

namespace {

// The default ease covers three quarters of the way in half the time, 1 - 0.5 * 0.5 = 0.75. A
// scale going from 1 to 0.3 is therefore at 0.475 after half a second. The end is compared
// exactly, so it may not carry a rounding error from the interpolation.
TEST(Tween, EachKindEasesOutAndEndsExactlyOnItsGoal) {
    Stage stage;
    GameObject& parent = GameObject::Create("parent");
    parent.SetPosition({8, 16});
    using Card = GameObject&;
    const struct {
        const char* kind;
        void (*start)(Card);
        float (*read)(Card);
    } kinds[] = {
        {"local",
         [](Card it) {
             Tween::MoveLocal(it, {0.3f, 2}, 1);
         },
         [](Card it) { return it.LocalPosition().x; }},
        {"anchored", [](Card it) { Tween::MoveAnchored(it.Add<RectTransform>(), Axis::y, 0.3f, 1); },
         [](Card it) { return it.RectOrNull()->AnchoredPosition().y; }},
        {"scale", [](Card it) { Tween::Scale(it, 0.3f, 1); }, [](Card it) { return it.LocalScale().y; }},
        {"rotation", [](Card it) { Tween::Rotate(it, 0.3f, 1); }, [](Card it) { return it.LocalRotation(); }},
        {"yaw", [](Card it) { Tween::Yaw(it, 0.3f, 1); }, [](Card it) { return it.Yaw(); }},
        {"colour", [](Card it) { Tween::Tint(it.Add<SpriteRenderer>(), kWhite.WithAlpha(0.3f), 1); },
         [](Card it) { return it.Get<Drawable>()->color.a; }},
        {"material", [](Card it) { Tween::MaterialFloat(it.Add<SpriteRenderer>(), "_FadeAmount", 0.3f, 1); },
         [](Card it) { return it.Get<Drawable>()->material.fadeAmount; }},
    };
    for (const auto& [kind, start, read] : kinds) {
        Card card = parent.AddChild("card");
        start(card);
        // Read after the start, because three of the kinds add the component that their reader
        // needs while starting.
        const float from = read(card);
        stage.Run(0.5);
        EXPECT_NEAR(read(card), Lerp(from, 0.3f, 0.75f), 1e-4) << kind;
        stage.Run(0.6);
        EXPECT_EQ(read(card), 0.3f) << kind;
    }

    Card card = parent.AddChild("card");
    // One tween works in world space and the other in local space, each on its own axis, and
    // neither may undo the other. The parent is at y = 16, so local 4 is world 20.
    Tween::Move(card, Axis::x, 2, 1);
    Tween::MoveLocal(card, Axis::y, 4, 0.5f);
    stage.Run(1.1);
    EXPECT_EQ(card.Position(), (Vec2{2, 20}));
}

TEST(Tween, DelaysAndLoops) {
    const struct {
        int loops;
        Looping looping;
        float inSecondRound;
        float muchLater;
        int completions;
    } cases[] = {
        {1, Looping::restart, 10, 10, 1},
        {3, Looping::restart, 2.5f, 10, 1},
        {2, Looping::backAndForth, 7.5f, 0, 1},
        {Tween::kForever, Looping::backAndForth, 7.5f, 2.5f, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.loops);
        Stage stage;
        float value = -1;
        int completions = 0;
        // The value stays at -1 during the delay, as the setter is not called before it is over.
        // After 1.75 seconds 1.25 have been played, a quarter into the second round: 2.5 when
        // restarting, 7.5 on the way back. After 6.75 the endless one has played 6.25, and its
        // seventh round runs forward again, hence 2.5. Completion comes once after the last round,
        // not once a round.
        Tween::Float(GameObject::Create("owner"), 0, 10, 1, [&](float shown) { value = shown; })
            .WithEase(Ease::linear)
            .WithDelay(0.5f)
            .WithLoops(expected.loops, expected.looping)
            .OnComplete([&] { ++completions; });
        stage.Run(0.25);
        EXPECT_EQ(value, -1);
        stage.Run(1.5);
        EXPECT_NEAR(value, expected.inSecondRound, 1e-3);
        stage.Run(5);
        EXPECT_NEAR(value, expected.muchLater, 1e-3);
        EXPECT_EQ(completions, expected.completions);
    }
}

TEST(Tween, OvershootsChainsAndStandsStillWithGameTime) {
    Stage stage;
    GameObject& card = GameObject::Create("card");
    Tween::Scale(card, 2, 1).WithEase(Ease::outBack).OnComplete([&] { Tween::Rotate(card, 90, 0); });
    stage.Run(0.6);
    Time::SetTimeScale(0);
    stage.Run(2);
    // At 0.6 of its time outBack is already past the goal, at about 1.1 of the way from 1 to 2.
    // The 2 seconds with the time scale at 0 must not move it on.
    EXPECT_NEAR(card.LocalScale().x, 2.1f, 0.01);
    Time::SetTimeScale(1);
    stage.Run(0.5);
    // The rotation has a duration of 0 and starts only when the scale completes.
    EXPECT_EQ(card.LocalRotation(), 90);
}

TEST(Tween, NeverCompletesOnceKilledOrBereft) {
    Stage stage;
    const auto fail = [] { ADD_FAILURE() << "completed"; };
    GameObject& card = GameObject::Create("card");
    GameObject& other = GameObject::Create("other");
    GameObject& doomed = GameObject::Create("doomed");
    const Tween killed = Tween::Rotate(card, 100, 1).OnComplete(fail);
    const Tween bereft = Tween::Rotate(doomed, 100, 1).OnComplete(fail);
    Tween::Rotate(other, 100, 1).OnComplete(fail);
    // The handler has an owner of its own here, apart from the tween's target. Destroying that
    // owner silences the handler, but the tween goes on and yaw still reaches 100.
    const Tween ownerless = Tween::Yaw(card, 100, 1).OnComplete(&doomed, fail);
    stage.Run(0.5);

    killed.Kill();
    Tween::KillAll(&other);
    Destroy(doomed);
    EXPECT_FALSE(killed.Playing() || bereft.Playing());
    EXPECT_TRUE(ownerless.Playing());
    stage.Run(1);
    // Killing leaves the value where it was, 75 after half the time, and does not jump to the
    // goal.
    EXPECT_NEAR(card.LocalRotation(), 75, 0.01);
    EXPECT_EQ(card.Yaw(), 100);
}

}  // namespace
