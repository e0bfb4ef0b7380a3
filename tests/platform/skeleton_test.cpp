/*
 * Drives a small rig through frames of a Stage and checks where objects linked to its bones end
 * up, which events and completions are heard, and how faulty rig files are reported. The fixture
 * writes the rig, loads it onto an object and records both signals in one list, so that their
 * order can be compared too. Tests that play or queue animations on numbered tracks let the stage
 * run before they read a linked object or a track's time. The slot test works on a Pose directly:
 * it resets the pose to a skin, then applies an animation at a given time.
 */
#include "platform/skeleton.h"

#include <gmock/gmock.h>

#include "platform/engine/animation/pose.h"
#include "support/stage.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Walk gives no duration and ends with its last key and event, at 1 second; Flap states one
// because its only key is at 0. Neither Flap nor Wave keys the trunk, which lets the cross-fade
// test watch the trunk return to its place in the skin.
constexpr char kTree[] = R"({
    "bones": {
        "trunk": {"at": [0, 10]},
        "left": {"parent": "trunk", "mirror": true}, "leftTip": {"parent": "left", "at": [20, 0]},
        "right": {"parent": "trunk"}, "rightTip": {"parent": "right", "at": [20, 0]}
    },
    "skins": {"Lvl2": {"trunk": {"at": [0, 30]}}},
    "animations": {
        "Walk": {"keys": [{"of": "trunk", "move": [[0, [0, 0]], [1, [100, 0], "linear"]]}],
                 "events": [[0, "lift"], [0.5, "step"], [1, "land"]]},
        "Flap": {"duration": 0.5, "keys": [{"of": ["left", "right"], "rotate": [[0, 90]]}]},
        "Wave": {"keys": [{"of": ["left", "right"], "stagger": 0.5, "scale": [[0, 1], [0.5, 2]]}]}
    }
})";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "at " << arg.Position().x << ", " << arg.Position().y;
    return Distance(arg.Position(), Vec2{float(x), float(y)}) < 0.01f;
}

class SkeletonTest : public testing::Test {
protected:
    // The asset must be written before the rig can be loaded by name. Completions get the suffix "
    // done", which tells them from events in the shared list.
    SkeletonTest() {
        stage.WriteAsset("rigs/tree.json", kTree);
        tree = GameObject::Create("tree").Add<Skeleton>(Rig::Load("tree"));
        tree->onEvent.Subscribe(tree, [this](const std::string& name) { heard.push_back(name); });
        tree->onComplete.Subscribe(tree, [this](const std::string& name) { heard.push_back(name + " done"); });
    }

    // The link makes the new object follow its bone until a test changes the mode, so the object's
    // position is the bone's, with the unit scale applied.
    GameObject& Linked(const std::string& bone) {
        return tree->gameObject().AddChild(bone).Add<BoneLink>(*tree, bone).gameObject();
    }

    // Declared first, so it exists before the constructor's body uses it and is destroyed after
    // the other members.
    Stage stage;
    Ref<Skeleton> tree;
    std::vector<std::string> heard;
};

TEST_F(SkeletonTest, TracksLayerOverTheSkinAndMirroredBonesMoveAsTwins) {
    GameObject& left = Linked("leftTip");
    GameObject& right = Linked("rightTip");
    tree->unitScale = 0.1f;
    tree->Play(0, "Wave", false);
    stage.Run(0.5);
    // After 0.5 seconds Wave has doubled left, so its tip is 20 * 2 = 40 out, which mirroring and
    // the unit scale turn into -4. The stagger starts right 0.5 seconds later, so right still has
    // scale 1 and its tip is at 20 * 0.1 = 2.
    EXPECT_THAT(left, IsAt(-4, 1));
    EXPECT_THAT(right, IsAt(2, 1));

    tree->SetSkin("Lvl2");
    tree->timeScale = 0.5f;
    tree->Play(0, "Walk", true);
    tree->Play(1, "Flap", false);
    // At half speed this is 1.25 seconds of Walk, which loops at 1, so track 0 stands at 0.25 and
    // the trunk has moved by 25. The skin's height of 30 replaces 10, and Flap, finished but still
    // held on track 1, points both tips up: (25, 30 + 20) * 0.1 = (2.5, 5).
    stage.Run(2.5);
    EXPECT_NEAR(tree->TrackTime(0), 0.25f, 1e-3);
    EXPECT_THAT(left, IsAt(2.5, 5));
    EXPECT_THAT(right, IsAt(2.5, 5));
    // The mirrored side reaches the same place by turning the other way, so a key of 90 reads as
    // -90.
    EXPECT_NEAR(left.Rotation(), -90, 0.01);
}

TEST_F(SkeletonTest, HoldsTheLastPoseThenCrossFades) {
    GameObject& trunk = Linked("trunk");
    tree->crossFade = 0.2f;
    tree->Play(0, "Walk", false);
    stage.Run(3);
    EXPECT_THAT(trunk, IsAt(100, 10));
    EXPECT_THAT(heard, ElementsAre("lift", "step", "land", "Walk done"));
    tree->Play(0, "Flap", true);
    // A quarter of the 0.2 second fade has passed, so the trunk keeps three quarters of the held
    // 100. Once the fade is over nothing moves it from x = 0.
    stage.Run(0.05);
    EXPECT_THAT(trunk, IsAt(75, 10));
    stage.Run(0.2);
    EXPECT_THAT(trunk, IsAt(0, 10));
}

TEST_F(SkeletonTest, ALongFrameMissesNoEventLoopOrFollowUp) {
    tree->Queue(0, "Flap", true);
    tree->Queue(0, "Walk", true);
    // One frame of a sixtieth of a second now covers 2.25 seconds: 0.5 for one round of Flap, 1
    // for a whole round of Walk and 0.75 of the next. Even a looping animation gives way at the
    // end of its round when something is queued behind it.
    tree->timeScale = 60 * 2.25f;
    stage.Frames();
    EXPECT_THAT(heard, ElementsAre("Flap done", "lift", "step", "land", "Walk done", "lift", "step"));
    EXPECT_NEAR(tree->TrackTime(0), 0.75f, 1e-3);
    // Emptying waits for the end of the round as well, so Walk is still there until the next frame
    // carries it past that end.
    tree->QueueEmpty(0);
    EXPECT_EQ(tree->Animation(0), "Walk");
    stage.Frames();
    EXPECT_EQ(tree->Animation(0), "");
}

TEST_F(SkeletonTest, AFinishedTrackTakesUpWhatIsQueuedOnItLater) {
    tree->Play(1, "Flap", false);
    stage.Run(1);
    EXPECT_THAT(heard, ElementsAre("Flap done"));
    EXPECT_NEAR(tree->TrackTime(1), 0.5f, 1e-3);
    // Walk starts from 0 now; the half second that the finished track stood still is not carried
    // over, or "land" would have been heard too.
    tree->Queue(1, "Walk", false);
    stage.Run(0.6);
    EXPECT_EQ(tree->Animation(1), "Walk");
    EXPECT_NEAR(tree->TrackTime(1), 0.6f, 0.02);
    EXPECT_THAT(heard, ElementsAre("Flap done", "lift", "step"));
}

TEST_F(SkeletonTest, HandlersMayPlaySomethingElseOrDestroyIt) {
    // Replacing Walk from within its first event must drop the rest of its events, so "step" is
    // not heard although the frame reaches 0.75. Track 5 is brought into use while the tracks are
    // being advanced.
    tree->onEvent.Subscribe(tree, [&](const std::string&) {
        tree->Play(0, "Flap", true);
        tree->Play(5, "Wave", true);
    });
    tree->onComplete.Subscribe(tree, [&](const std::string& name) {
        if (name == "Flap") Destroy(tree->gameObject());
    });
    tree->Play(0, "Walk", true);
    tree->timeScale = 60 * 0.75f;
    stage.Frames(3);
    EXPECT_THAT(heard, ElementsAre("lift", "Flap done"));
    EXPECT_FALSE(tree);
}

TEST_F(SkeletonTest, ABoneAimsWhereItsObjectDoesEvenOnATurnedGround) {
    tree->gameObject().SetRotation(180);
    GameObject& aim = Linked("right");
    GameObject& tip = Linked("rightTip");
    stage.Frames();
    aim.Get<BoneLink>()->mode = BoneLink::Mode::boneFollowsObject;
    // This is a world angle. The trunk is at (0, -10) on the turned ground, and a tip 20 above it
    // is at (0, 10). Taken as an angle within the skeleton, 90 would put the tip at (0, -30).
    aim.SetRotation(90);
    tree->Play(0, "Flap", true);
    stage.Frames();
    EXPECT_THAT(aim, IsAt(0, -10));
    EXPECT_THAT(tip, IsAt(0, 10));
}

TEST_F(SkeletonTest, SlotsShowTheirSkinUntilKeysSayOtherwise) {
    stage.WriteAsset("rigs/lamp.json", R"({
        "slots": {"flame": {"sprite": "fx/disc", "color": "#ff000033"}},
        "skins": {"Lvl2": {"flame": "fx/spark"}},
        "animations": {"Out": {"keys": [{"of": "flame", "alpha": [[0, 1], [2, 0]], "sprite": [[1, "fx/glow"], [2, null]]}]}}
    })");
    const RigAsset& lamp = Rig::Load("lamp").Asset();
    Pose pose;
    pose.Reset(lamp.Skin(""));
    EXPECT_EQ(pose[0].color, (Color{1, 0, 0, 0.2f}));
    // At 0 the first sprite key has not been reached, so the skin's own sprite shows; at 2 the
    // null key leaves no sprite at all.
    const std::tuple<float, Sprite, float> moments[] = {
        {0, Sprite::Load("fx/spark"), 1}, {1, Sprite::Load("fx/glow"), 0.5f}, {2, {}, 0}};
    for (const auto& [time, sprite, alpha] : moments) {
        pose.Reset(lamp.Skin("Lvl2"));
        pose.Apply(lamp.Animation("Out"), time);
        EXPECT_EQ(pose[0].sprite, sprite) << time;
        EXPECT_NEAR(pose[0].color.a, alpha, 1e-4) << time;
    }
}

TEST_F(SkeletonTest, EveryShippedRigLoads) {
    const auto rigs = InstalledAssets() / "rigs";
    for (const auto& file : std::filesystem::recursive_directory_iterator(rigs)) {
        if (file.is_directory()) continue;
        // A rig's name is its path below the folder without the extension, so rigs in subfolders
        // are covered too.
        EXPECT_EQ(ErrorOf([&] { Rig::Load(file.path().lexically_relative(rigs).replace_extension()); }), "");
    }
}

TEST_F(SkeletonTest, FaultsNameTheFileAndTheCause) {
    // Supplies a valid bone and a duration of 1, so that the fault lies in the keys alone.
    const auto keyed = [](const std::string& keys) {
        return R"({"bones": {"a": {}}, "animations": {"Go": {"duration": 1, "keys": [)" + keys + "]}}}";
    };
    const std::pair<std::string, const char*> faults[] = {
        {"{", "line 1"},
        {"[]", "must be an object"},
        {R"({"bones": {"a": {}, "a": {}}})", "\"a\" is given twice"},
        {R"({"bones": {"a": {}}, "slots": {"a": {}}})", "slots/a: a bone has this name"},
        {R"({"bones": {"a": {"parent": "a"}}})", "bones/a/parent: no bone or slot \"a\""},
        {R"({"bones": {"a": {"sclae": 2}}})", "bones/a/sclae: unknown field"},
        {R"({"bones": {"a": {"at": [1]}}})", "[x, y]"},
        {R"({"slots": {"a": "no/such"}})", "no/such.svg"},
        {R"({"slots": {"a": {"color": "#12345g"}}})", "#rrggbb"},
        {R"({"skins": {"Lvl2": {"b": {}}}})", "no bone or slot \"b\""},
        {R"({"animations": {"Go": {}}})", "duration above 0"},
        {keyed(R"({"move": []})"), "\"of\" is missing"},
        {keyed(R"({"of": "a", "alpha": [[0, 1]]})"), "is a bone"},
        {keyed(R"({"of": "a", "rotate": [[1, 0], [0, 0]]})"), "rotate/1: times"},
        {keyed(R"({"of": "a", "rotate": [[0]]})"), "[time, value]"},
        {keyed(R"({"of": "a", "rotate": [[0, 0, "wobble"]]})"), "wobble"},
        {keyed(R"({"of": "a", "rotate": [[2, 0]]})"), "after its end"},
    };
    for (const auto& [content, cause] : faults) {
        // Each round overwrites the same file and loads the same name, so a failed load must not
        // stay behind for the next.
        stage.WriteAsset("rigs/bad.json", content);
        EXPECT_THAT(ErrorOf([] { Rig::Load("bad"); }), AllOf(HasSubstr("rigs/bad.json"), HasSubstr(cause)));
    }
    EXPECT_EQ(ErrorOf([&] { tree->Play(0, "Fly", false); }), "asset rigs/tree.json: no animation \"Fly\"");
    EXPECT_EQ(ErrorOf([&] { tree->SetSkin("Lvl9"); }), "asset rigs/tree.json: no skin \"Lvl9\"");
}

}  // namespace
