/*
 * Checks how game objects, components, scenes, routines and events behave on a Stage, a small game
 * whose frames the test runs by hand. Hooks and routines write what happens into a diary, and the
 * expectations compare its order; clearing it cuts off what the setup wrote. Game time moves on in
 * Frames and Run, so an expectation with neither before it checks an effect that must show at
 * once. Objects, time and random draws belong to the current engine, which a new Stage provides.
 */
#include <gmock/gmock.h>

#include "platform/physics.h"
#include "platform/random.h"
#include "platform/text_format.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Diary = std::vector<std::string>;

// Writes down every call it gets.
class Diarist : public Component {
public:
    explicit Diarist(Diary& diary) : diary_(diary) {}

private:
    void Note(const char* call) { diary_.push_back(gameObject().Name() + " " + call); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Diary& diary_;
};

class Plain : public Component {};
class Special : public Plain {};

// Counts before it waits, so the count is already 1 when StartRoutine returns.
Routine CountEvery(double seconds, int& count) {
    for (;;) {
        ++count;
        co_await Seconds(seconds);
    }
}

TEST(Scene, ChangeEndsTheOldThenWakesAnnouncesAndStartsTheNew) {
    Diary diary;
    const auto next = [&] {
        GameObject::Create("a").Add<Diarist>(diary);
        GameObject::Create("b").Add<Diarist>(diary);
        // Written after both components are added, yet it comes before "a awake" in the diary:
        // waking is held back until the whole scene is built.
        diary.push_back("wired");
    };
    Stage stage([&] { GameObject::Create("old").Add<Diarist>(diary); }, {.scenes = {{4, "Next", next}}});
    // The child itself is marked to be kept, not its parent. It also owns the subscription, so it
    // must live through the change for "loaded Next" to be heard.
    Ref<GameObject> kept = GameObject::Create("keeper").AddChild("kept");
    kept->KeepAcrossScenes();
    Scenes::OnLoaded().Subscribe(kept, [&](const std::string& name) { diary.push_back("loaded " + name); });
    diary.clear();

    // Takes the scene by its number, 4, and merely asks for it: the old scene stays active until
    // the frame runs.
    Scenes::Load(4);
    EXPECT_EQ(Scenes::Active().name, "Stage");
    stage.Frames();
    EXPECT_THAT(diary, ElementsAre("old disable", "old destroy", "wired", "a awake", "a enable", "b awake", "b enable",
                                   "loaded Next", "a start", "b start", "a update", "b update"));
    EXPECT_TRUE(kept);
    EXPECT_THAT(ErrorOf([] { Scenes::Load("Nowhere"); }), HasSubstr("Nowhere"));
}

TEST(Scene, HeldLoadWaitsAtNineTenths) {
    Stage stage([] {}, {.scenes = {{1, "Next", [] {}}}});
    const auto load = Scenes::LoadInBackground("Next");
    load->allowSceneActivation = false;
    // However long the load is held, it stops at 0.9 and the old scene stays active. One frame
    // after it is allowed, it is complete.
    stage.Run(5);
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_EQ(Scenes::Active().name, "Stage");

    load->allowSceneActivation = true;
    stage.Frames();
    EXPECT_TRUE(load->isDone);
    EXPECT_EQ(Scenes::Active().name, "Next");
}

TEST(Scene, ComponentsWakeWhenFirstActiveAndUpdateInCreationOrder) {
    Diary diary;
    Stage stage;
    const Template dormant{"first", [&](GameObject& object) {
                               object.Add<Diarist>(diary);
                               // Switched off while the template is still being built, so the
                               // component has not woken by the time Instantiate returns.
                               object.SetActive(false);
                           }};
    GameObject& first = Instantiate(dormant, Vec2{});
    Instantiate({"second", [&](GameObject& object) { object.Add<Diarist>(diary); }}, Vec2{});
    EXPECT_THAT(diary, ElementsAre("second awake", "second enable"));
    stage.Frames();

    diary.clear();
    first.SetActive(true);
    stage.Frames();
    // The first object woke later but updates before the second, because the order follows
    // creation and not waking.
    EXPECT_THAT(diary, ElementsAre("first awake", "first enable", "first start", "first update", "second update"));
}

TEST(Scene, DestroyedAndInactiveObjectsLeaveSearchesAtOnce) {
    Stage stage;
    GameObject& parent = GameObject::Create("parent");
    Ref<GameObject> older = parent.AddChild("twin");
    Ref<GameObject> younger = GameObject::Create("twin");
    older->SetTag("mark");
    Ref<Plain> special = older->Add<Special>();
    // The search is for the base class and finds the derived component.
    EXPECT_EQ(FindByType<Plain>(), special);
    Ref<Plain> plain = younger->Add<Plain>();
    EXPECT_EQ(FindAllByType<Plain>().size(), 2u);
    // Of two active objects with the same name, the one created first is found.
    EXPECT_EQ(FindByName("twin"), older);

    // The twin below is not switched off itself; its parent's state is enough to hide it and its
    // component.
    parent.SetActive(false);
    EXPECT_EQ(FindByName("twin"), younger);
    EXPECT_EQ(FindByType<Plain>(), plain);
    EXPECT_FALSE(FindByTag("mark"));

    parent.SetActive(true);
    EXPECT_EQ(FindByTag("mark"), older);
    Destroy(parent);
    // No frame has run since Destroy, and the references to the child and its component are
    // already empty.
    EXPECT_FALSE(older || special || FindByTag("mark") || FindByType<Special>());
    // The message names the type the reference was declared with, Plain, since the Special it
    // pointed to is gone.
    EXPECT_THAT(ErrorOf([&] { special->SetEnabled(false); }), HasSubstr("Plain"));
}

TEST(Scene, NewParentKeepsTheWorldPlace) {
    Stage stage;
    GameObject& ground = GameObject::Create("ground");
    ground.SetPosition({0, 40});
    ground.SetRotation(180);
    ground.SetLocalScale({2, 2});
    GameObject& tree = GameObject::Create("tree");
    tree.SetPosition({1, 42});

    // The tree stands (1, 2) away from the ground. Turned back by 180 degrees that is (-1, -2),
    // and halved for the ground's scale it is the local place (-0.5, -1).
    tree.SetParent(&ground);
    EXPECT_LT(Distance(tree.LocalPosition(), {-0.5f, -1}), 1e-4);
    EXPECT_NEAR(tree.ToWorld().Scale().x, 1, 1e-5);
    ground.SetPosition({5, 40});
    EXPECT_LT(Distance(tree.Position(), {6, 42}), 1e-4);
}

// Places below are worked out when read, and only watchers are told at once.
TEST(Scene, EveryPlaceBelowFollowsEachMoveAbove) {
    Stage stage;
    GameObject& root = GameObject::Create("root");
    GameObject& middle = root.AddChild("middle", {1, 0});
    GameObject& leaf = middle.AddChild("leaf", {0, 1});
    EXPECT_LT(Distance(leaf.Position(), {1, 1}), 1e-5);
    // The leaf is not read between this move and the turn, so its place has to take in both. Seen
    // from the root it is at (1, 1), which a turn by 90 degrees makes (-1, 1), so it ends at (9,
    // 1).
    root.SetPosition({10, 0});
    EXPECT_LT(Distance(middle.Position(), {11, 0}), 1e-5);
    root.SetRotation(90);
    EXPECT_LT(Distance(leaf.Position(), {9, 1}), 1e-5);
    middle.SetLocalPosition({2, 0});
    EXPECT_LT(Distance(leaf.Position(), {9, 2}), 1e-5);

    // A level child goes where its parent takes it, scaled with it, but keeps the world's rotation.
    GameObject& bar = leaf.AddChild("bar", {0, 1});
    bar.SetLevel(true);
    bar.SetRotation(10);
    root.SetLocalScale({2, 2});
    root.SetRotation(180);
    // Seen from the root, the bar is at (2, 2). Doubled and turned by 180 degrees that is (-4,
    // -4), and with the root at (10, 0) it gives (6, -4).
    EXPECT_LT(Distance(bar.Position(), {6, -4}), 1e-4);
    EXPECT_FLOAT_EQ(bar.Rotation(), 10);
    EXPECT_NEAR(bar.ToWorld().xAxis.Angle(), 10, 1e-3);
    EXPECT_LT(Distance(bar.ToWorld().Scale(), {2, 2}), 1e-5);
    // A child of the level bar takes over the bar's rotation, not that of the root above.
    EXPECT_NEAR(bar.AddChild("text").ToWorld().xAxis.Angle(), 10, 1e-3);
    root.SetLocalScale({1, 1});
    root.SetRotation(90);

    root.SetPosition({20, 0});
    auto& collider = leaf.Add<CircleCollider>(0.1f);
    // No frame runs between the moves and these queries, so the collider must be where the object
    // is at once, and no longer at its old place.
    EXPECT_EQ(Physics::OverlapPoint({19, 2}), &collider);
    root.SetPosition({30, 0});
    EXPECT_EQ(Physics::OverlapPoint({29, 2}), &collider);
    EXPECT_FALSE(Physics::OverlapPoint({19, 2}));
}

// Watchers of a move, however many, are told in the order they asked, also once one of them has gone.
class MoveWatcher : public Component {
public:
    explicit MoveWatcher(std::vector<std::string>& heard, std::string name) : heard_(heard), name_(std::move(name)) {}
    // Asks while waking, so the order of asking is the order in which the components were added.
    void Awake() override { WatchMoves(); }
    void OnMoved() override { heard_.push_back(name_); }

private:
    std::vector<std::string>& heard_;
    std::string name_;
};

TEST(Scene, MovesAreToldToEachWatcherInTheOrderTheyAsked) {
    Stage stage;
    std::vector<std::string> heard;
    GameObject& object = GameObject::Create("watched");
    for (const char* name : {"a", "b", "c", "d"}) object.Add<MoveWatcher>(heard, name);
    stage.Frames();
    object.SetPosition({1, 0});
    EXPECT_THAT(heard, testing::ElementsAre("a", "b", "c", "d"));
    heard.clear();
    // Get gives the first of the four watchers, "a", so the one at the head of the list goes.
    Destroy(object.Get<MoveWatcher>().Get());
    stage.Frames();
    std::ignore = object.Position();  // a move is told once until the place is read again
    object.SetPosition({2, 0});
    EXPECT_THAT(heard, testing::ElementsAre("b", "c", "d"));
}

TEST(Routine, RunsAtOnceFollowsGameTimeAndStopsWithItsObjectOnly) {
    Stage stage;
    auto& owner = GameObject::Create("owner").Add<Plain>();
    int count = 0;
    owner.StartRoutine(CountEvery(1, count));
    // The count is 1 from the start, and the second comes with the 60th frame, one second later.
    stage.Frames(59);
    EXPECT_EQ(count, 1);
    stage.Frames();
    EXPECT_EQ(count, 2);

    // Scale 0 stops game time, so these 5 seconds add nothing. At scale 2 one second of running is
    // two of game time and adds 2, even with the component disabled.
    Time::SetTimeScale(0);
    stage.Run(5);
    Time::SetTimeScale(2);
    owner.SetEnabled(false);
    stage.Run(1);
    EXPECT_EQ(count, 4);

    // Switching the object off ends the routine for good; switching it on again does not revive
    // it.
    owner.gameObject().SetActive(false);
    owner.gameObject().SetActive(true);
    stage.Run(5);
    EXPECT_EQ(count, 4);
}

Routine WaitThenDestroy(Ref<GameObject> object, Diary& diary) {
    co_await Seconds(1);
    Destroy(object);
    diary.push_back("inner");
}

Routine AwaitTwo(Ref<GameObject> own, Diary& diary) {
    // With no object given, the inner routine destroys nothing and the outer one goes on in the
    // same run.
    co_await WaitThenDestroy(nullptr, diary);
    diary.push_back("between");
    // The inner routine destroys the owner while it is itself running. It still gets to write its
    // line, but the outer one is not resumed, so "after its end" never appears.
    co_await WaitThenDestroy(own, diary);
    diary.push_back("after its end");
}

TEST(Routine, AwaitsOthersAndSurvivesDestroyingItsOwner) {
    Diary diary;
    Stage stage;
    auto& owner = GameObject::Create("owner").Add<Plain>();
    owner.StartRoutine(AwaitTwo(owner.gameObject(), diary));
    stage.Run(1);
    EXPECT_THAT(diary, ElementsAre("inner", "between"));
    stage.Run(3);
    EXPECT_THAT(diary, ElementsAre("inner", "between", "inner"));
}

// Says when the routine that holds it lets it go.
struct Farewell {
    Diary& diary;
    std::string name;
    // Runs when the routine's body ends or when a routine still waiting is destroyed, so it shows
    // both.
    ~Farewell() { diary.push_back(name + " let go"); }
};

// Takes the name by value: the coroutine keeps its own copy, which is needed because the caller's
// string is gone when it resumes.
Routine Hold(std::string name, Diary& diary, double seconds) {
    const Farewell farewell{diary, name};
    co_await Seconds(seconds);
    diary.push_back(name + " ends");
}

TEST(Routine, ThoseEndedStoppedOrOrphanedAreLetGoAtTheEndOfTheFrameAndNoOthers) {
    Diary diary;
    Stage stage;
    auto& owner = GameObject::Create("owner").Add<Plain>();
    owner.StartRoutine(Hold("stopped", diary, 10));
    owner.StopAllRoutines();
    // Started after the stop on the same owner, so it has to survive the clean-up of the stopped
    // one and last its full 10 seconds.
    owner.StartRoutine(Hold("restarted", diary, 10));
    owner.StartRoutine(Hold("short", diary, 0));
    auto& doomed = GameObject::Create("doomed").Add<Plain>();
    doomed.StartRoutine(Hold("orphaned", diary, 10));
    Destroy(doomed.gameObject());
    EXPECT_THAT(diary, testing::IsEmpty());

    stage.Frames();
    EXPECT_THAT(diary,
                testing::UnorderedElementsAre("stopped let go", "orphaned let go", "short ends", "short let go"));
    diary.clear();
    stage.Run(11);
    EXPECT_THAT(diary, ElementsAre("restarted ends", "restarted let go"));
}

TEST(Event, SkipsHandlersThatEndedMeanwhile) {
    Stage stage;
    Ref<GameObject> first = GameObject::Create("a"), second = GameObject::Create("b"), third = GameObject::Create("c");
    Event<> event;
    int calls = 0;
    // The first handler destroys the owner of the second, unsubscribes the third and adds a new
    // one, all during the same Raise. None of them may be called in it: the new one would make the
    // count 100.
    event.Subscribe(first, [&] {
        Destroy(second);
        event.Unsubscribe(third);
        event.Subscribe(first, [&] { calls += 100; });
    });
    event.Subscribe(second, [&] { ++calls; });
    event.Subscribe(third, [&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 0);
}

TEST(Engine, TwoInOneProcessShareNothingAndTheSeedDecidesTheDraws) {
    // One handle for all engines: what it points to depends on the engine that is current.
    constexpr Singleton<Plain> instance;
    const auto draws = [] {
        std::string text;
        for (int i = 0; i < 40; ++i) text += Text(Random::Int(1, 3));
        return text;
    };
    Stage one;
    instance.Claim(&GameObject::Create("only here").Add<Plain>());
    const std::string firstDraws = draws();
    EXPECT_THAT(firstDraws, testing::AllOf(HasSubstr("1"), HasSubstr("3"), testing::MatchesRegex("[123]+")));
    {
        Stage same;
        EXPECT_FALSE(instance || FindByName("only here"));
        // Cosmetic draws come from a source of their own, so this one must not shift the draws
        // compared next.
        Random::Cosmetic().Int(0, 1);
        EXPECT_EQ(draws(), firstDraws);
        Stage other([] {}, {.seed = 2});
        EXPECT_NE(draws(), firstDraws);
    }
    one.Frames();
    // Once the first stage runs again, the handle gives back the object claimed there.
    EXPECT_EQ(instance->gameObject().Name(), "only here");
}

TEST(TextFormat, WritesNumbersAsPlayersReadThem) {
    // Whole floats have no decimal point, negative zero loses its sign and large numbers have no
    // exponent.
    EXPECT_EQ(Text("x", 25.f, ' ', 0.1f, ' ', -0.f, ' ', 1234567.f, ' ', std::int64_t{1} << 40),
              "x25 0.1 0 1234567 1099511627776");
    // Rounds to the nearest whole number, with 2.5 going up to 03. Longer numbers are not cut.
    EXPECT_EQ(Text(TwoDigits(4.6), ' ', TwoDigits(2.5), ' ', TwoDigits(-0.2), ' ', TwoDigits(120)), "05 03 00 120");
    // The fraction is dropped, not rounded: 3761 seconds are 3600 + 2 * 60 + 41.
    EXPECT_EQ(ClockText(3761.9), "01:02:41");
    EXPECT_EQ(ParseInteger("-12"), -12);
    // The whole text has to be a number that fits; an empty one, a leading space, trailing letters
    // or an overflow gives no value.
    for (const char* bad : {"", "12x", " 1", "99999999999999999999"}) EXPECT_FALSE(ParseInteger(bad)) << bad;
}

}  // namespace
