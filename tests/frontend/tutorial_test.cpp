/*
 * Checks how the tutorial moves from step to step, which level it picks, and where its guide
 * stands on the screen. The runner tests build a small level with Script, set triggers on its
 * steps, advance frames and read currentScenario, the index of the step being played. The level
 * tests go through TutorialManager and the global StoryChoice, which they put back to its default
 * at their end. The last part plays a signed-in game and measures where the guide's text is drawn.
 */
#include <gtest/gtest.h>

#include "battle/panels/ui_close.h"
#include "battle/trees/select_place.h"
#include "frontend/tutorial/ai_tutorial.h"
#include "frontend/tutorial/lvl1.h"
#include "frontend/tutorial/trigger_action.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "profile/player_data.h"
#include "progression/story/story_choice.h"
#include "support/battle.h"
#include "support/sign_in.h"
#include "support/stage.h"

namespace {

// A level of steps, the last of which never ends by itself.
struct Script {
    // These initialisers create objects at once, in whichever engine is current, so a Script has
    // to be made after its Stage, or after the battle's engine was made current.
    Lvl1& runner = GameObject::Create("Level").Add<Lvl1>();
    GameObject& shown = GameObject::Create("Shown");
    GameObject& hidden = GameObject::Create("Hidden");

    // Steps play in the order they are added, and each is named after its index. The reference
    // returned points into the step's own component, so it stays usable after further calls.
    ScenarioManagement& Add() {
        auto& step = runner.gameObject().AddChild(Text("Step", runner.scenarioStep.size())).Add<ScenarioStep>();
        runner.scenarioStep.push_back(step);
        return step.scenarioStep;
    }
    // With done set, the action counts as finished before its step begins. No kind of wait is
    // chosen on it, so otherwise the test has to finish it by hand.
    TriggerAction& Action(bool done = false) {
        auto& action = runner.gameObject().AddChild("Action").Add<TriggerAction>();
        action.actionIsLaunched = done;
        return action;
    }
};

TEST(StepRunner, EachTriggerEndsItsStepWhenItShould) {
    // A single trigger for the first step, with the exact frame on which the runner must leave it.
    struct Case {
        const char* name;
        std::function<void(Script&, ScenarioManagement&)> set;
        int framesToEnd;  // 0: it never ends
    };
    // The frame counts are exact: for half a second, 31 frames must leave the runner on step 0 and
    // the 32nd must move it to step 1.
    const Case cases[] = {
        {"a wait of no length", [](Script&, ScenarioManagement& step) { step.triggerTime = true; }, 1},
        {"a step over in advance", [](Script&, ScenarioManagement& step) { step.endScenario = true; }, 1},
        {"half a second",
         [](Script&, ScenarioManagement& step) {
             step.triggerTime = true;
             step.timeToWait = 0.5f;
         },
         32},
        {"an action done before",
         [](Script& script, ScenarioManagement& step) {
             step.triggerUpgrade = true;
             step.GOClic = script.Action(true).gameObject();
         },
         1},
        {"an object without an action",
         [](Script& script, ScenarioManagement& step) {
             step.triggerClic = true;
             step.GOClic = script.shown;
         },
         0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Stage stage;
        Script script;
        // Both objects start in the opposite state to the one the step asks for, so that the
        // checks below can only pass if the step switched them.
        script.hidden.SetActive(true);
        script.shown.SetActive(false);
        ScenarioManagement& first = script.Add();
        first.goToShow = {script.shown};
        first.goToUnshow = {script.hidden};
        test.set(script, first);
        // A second step without triggers gives the runner somewhere to go, so that leaving the
        // first shows as index 1.
        script.Add();
        // A case that never ends is watched for 120 frames instead, and the index must be 0 both
        // before and after the last of them.
        const int frames = test.framesToEnd ? test.framesToEnd : 120;
        stage.Frames(frames - 1);
        EXPECT_EQ(script.runner.currentScenario, 0);
        stage.Frames(1);
        EXPECT_EQ(script.runner.currentScenario, test.framesToEnd ? 1 : 0);
        EXPECT_TRUE(script.shown.ActiveSelf());
        EXPECT_FALSE(script.hidden.ActiveSelf());
        EXPECT_FALSE(first.soundIsPlayed) << "no voice";
    }
}

TEST(StepRunner, AClickStepStartsItsActionAndAnUpgradeStepOnlyWaitsForIt) {
    for (const bool start : {true, false}) {
        Stage stage;
        Script script;
        TriggerAction& action = script.Action();
        // Both kinds of step point at the action through GOClic; which of the two flags is set
        // decides whether the runner also starts it.
        ScenarioManagement& step = script.Add();
        (start ? step.triggerClic : step.triggerUpgrade) = true;
        step.GOClic = action.gameObject();
        script.Add();
        stage.Frames(5);
        EXPECT_EQ(action.startAction, start);
        EXPECT_EQ(script.runner.currentScenario, 0);
        // The test finishes the action itself, which must end the step in both cases, whether or
        // not the runner had started it.
        action.actionIsLaunched = true;
        stage.Frames(2);
        EXPECT_EQ(script.runner.currentScenario, 1);
    }
}

// A step's other waits end with it, so that they cannot end the step after it.
TEST(StepRunner, ASkipOrTheFirstTriggerEndsTheStepAndItsWaitsButNotItsVoice) {
    Stage stage;
    Script script;
    TriggerAction& action = script.Action();
    ScenarioManagement& voiced = script.Add();
    voiced.soundToDisplay = AudioClip::Load("sounds/victory");
    voiced.triggerSound = true;
    // This step has two ways to end, its 0.2 seconds and the action; the time comes first, and the
    // action is finished only after the step is over.
    ScenarioManagement& timed = script.Add();
    timed.triggerTime = true;
    timed.timeToWait = 0.2f;
    timed.triggerClic = true;
    timed.GOClic = action.gameObject();
    script.Add();

    stage.Frames(3);
    ASSERT_TRUE(voiced.soundIsPlayed);
    Skip& skip = GameObject::Create("SkipButton").Add<Skip>();
    skip.lvl = script.runner;
    // The skip is only asked for here. The runner acts on it in its next frame, which is why one
    // frame passes before the check.
    skip.SkipThisScenario();
    stage.Frames(1);
    EXPECT_EQ(script.runner.currentScenario, 1) << "at the next frame";
    EXPECT_TRUE(script.runner.audioSource->IsPlaying()) << "the voice goes on";
    // Lasts as long as the whole clip, so the voice's end falls in this stretch. The timed step's
    // own wait runs out here too and brings the runner to index 2, the last step.
    stage.Run(voiced.soundToDisplay.Length());
    EXPECT_EQ(script.runner.currentScenario, 2) << "the voice's wait has not ended the timed step";
    action.actionIsLaunched = true;
    stage.Frames(3);
    EXPECT_EQ(script.runner.currentScenario, 2) << "nor has the timed step's action ended the next";
}

TEST(StepRunner, TheRunningLevelsGateOpensTheTreesAndALaterStepClearsWhatWasNotPlanted) {
    Battle game;
    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {2, 14}));
    game.engine.MakeCurrent();
    auto& manager = GameObject::Create("Manager").Add<TutorialManager>();
    Script finished;
    // Two levels give opposite orders about upgrades over the same trees: the finished one allows
    // them, while the running one at first does not. Only the running level's word may count.
    Script running;
    finished.runner.allowUpgrade = true;
    for (Script* script : {&finished, &running}) script->runner.towerlist = game.scene.mine.trees;
    running.Add().triggerClic = true;
    // Skipping the first step brings this one up, and its start is what has to clear the unplanted
    // preview.
    running.Add().dialogueDisplay = true;
    manager.tutorialLvlSteps = {{finished.runner, nullptr}, {running.runner, nullptr}};
    // An index from zero, so it means the running script; the story's level below counts from one,
    // and its 2 names the same level.
    manager.currentLvl = 1;
    StoryChoice::Current() = {.level = 2};
    game.Frames(2);

    OpenTreePanel(game, {2, 14});
    EXPECT_FALSE(game.Screen().FindControl("UpgradeTower")) << "the finished level's open gate gives way";
    running.runner.allowUpgrade = true;
    game.Frames(1);
    OpenTreePanel(game, {2, 14});
    EXPECT_TRUE(game.Screen().FindControl("UpgradeTower"));

    // Leaves a tree held over the field without planting it. Together with the planted one, that
    // makes the two SelectPlace objects counted below.
    HoldTreeOver(game, TreeCode::canonTree, {6, 6});
    game.engine.MakeCurrent();
    EXPECT_EQ(game.scene.mine.trees->GetAllInChildren<SelectPlace>().size(), 2);
    running.runner.Skip();
    game.Frames(2);
    game.engine.MakeCurrent();
    const auto trees = game.scene.mine.trees->GetAllInChildren<SelectPlace>();
    ASSERT_EQ(trees.size(), 1) << "the preview is gone";
    // Being locked tells the planted tree from a preview, so this shows that the right one of the
    // two was kept.
    EXPECT_TRUE(trees[0]->locked);
    StoryChoice::Current() = {};
}

TEST(TutorialManager, PlaysThePickedLevelOrTheFirstNotWonOrItsFirst) {
    Game game({.profile = VeteranWith()});
    SignIn(game);
    game.engine.MakeCurrent();
    // What the player has won, what was picked in the story, how many levels the scene has, and
    // the index expected from them.
    struct Case {
        std::vector<bool> won;
        StoryChoice picked;
        int levels;
        int chosen;
    };
    // A pick counts from one and the result from zero, so level 3 gives 2. Without a pick, the
    // first level not won is taken: two wins out of four give index 2, which fits in three levels,
    // while three wins give 3, which does not, and the choice falls back to 0.
    const Case cases[] = {
        {{true, true, false, false}, {}, 3, 2},
        {{true, true, true, false}, {}, 3, 0},  // beyond the scene's levels
        {{true, true, true, true}, {}, 4, 7},   // all won: the scene's value
        {{false, false, false}, {.level = 3}, 3, 2},
        {{false, false, false}, {.level = 3, .half = true}, 3, 0},  // of the other series
        {{false, false, false}, {.level = 4}, 3, 0},
        {{true, false}, {}, 0, 7},  // a scene without levels
    };
    for (const Case& test : cases) {
        PlayerDATA::playerData->lvlArray = test.won;
        StoryChoice::Current() = test.picked;
        // The 7 stands for the value set in the scene; the cases expect it back when every level
        // is won or when the scene has none.
        EXPECT_EQ(TutorialManager::ChooseLevel(test.levels, false, 7), test.chosen)
            << test.won.size() << " levels, " << test.picked.level << " picked";
    }
    StoryChoice::Current() = {};
}

}  // namespace

namespace {

TEST(AITutorial, OnlyReadiesItsHintWithoutPlayingIt) {
    Stage stage;
    auto& guide = GameObject::Create("AITutorial").Add<AITutorial>();
    guide.hintClip = AudioClip::Load("sounds/chime");
    // A step that would be over at once, so the guide has something to run through while the hint
    // must stay silent.
    guide.scenarioManager.push_back({.triggerTime = true});
    stage.Frames(2);
    // The test adds no AudioSource itself; finding one shows that the guide made its own and gave
    // it the clip.
    const Ref<AudioSource> source = guide.Get<AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->clip, guide.hintClip);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->output->Name(), "Master");
}

}  // namespace

namespace {

// Where the guide's words stand, from the top of the screen; nothing when none show.
std::optional<float> WordsFromTheTop(Driver& game) {
    // The guide's words are found by the name of their text control, and the first match is taken.
    for (const ScreenReading::Text& text : game.Screen().texts) {
        if (text.name == "Says") return text.rect.min.y;
    }
    return std::nullopt;
}

TEST(Guide, ItsBubbleGoesDownWhileATreesPanelIsOpenOrTheRivalsGroundIsInView) {
    Game game({.profile = ProfileWith(R"({"Story": {"lvl1": true}})")});
    ASSERT_EQ(SignIn(game), "Story");
    ASSERT_TRUE(game.UntilControl("GuideOk", 10));
    game.Tap("GuideOk");
    game.Run(1);
    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {3, 12}));
    // The level's guide opens the trees' panels once a tree stands.
    ASSERT_TRUE(game.UntilText("tapping one of your trees", 5));
    // The guide's place while no panel is open; the later positions are judged against it.
    const auto before = WordsFromTheTop(game);
    ASSERT_TRUE(before.has_value());
    game.Run(2);
    OpenTreePanel(game, {3, 12});
    game.engine.MakeCurrent();
    ASSERT_TRUE(UIclose::TreePanelOpen());
    game.Frames(2);
    const auto during = WordsFromTheTop(game);
    ASSERT_TRUE(during.has_value());
    // Heights count from the top, so a greater value is lower down. The bubble may reach at most
    // 300 above the cards' upper edge.
    EXPECT_GT(*during, game.Screen().FindControl("arrowTree")->rect.min.y - 300) << "above the cards";
    EXPECT_GT(*during, *before);

    // Over the rival's ground, whose trees stand at the top, it stays down; back home it goes up.
    game.Tap("WatchEnnemy");
    game.Frames(2);
    // The tap has closed the trees' panel, so from here on only the view of the rival's ground can
    // be keeping the bubble down.
    ASSERT_FALSE(UIclose::TreePanelOpen());
    EXPECT_NEAR(WordsFromTheTop(game).value_or(0), *during, 1);
    game.Run(2.5);
    game.Tap("WatchEnnemy");
    game.Frames(2);
    EXPECT_NEAR(WordsFromTheTop(game).value_or(0), *before, 1);
}

}  // namespace
