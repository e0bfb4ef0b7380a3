/*
 * Turns a story level's script into a chain of ScenarioStep objects for the Lvl1 runner. Each
 * script entry becomes lists of objects to show and hide, an optional time limit, and child
 * TriggerActions that carry out its effects or wait for the player. Wait and Effect translate the
 * script's enums into the flags and references of a TriggerAction. AddGuide builds the bubbles
 * first, then the steps that refer to them, then a closing step. What it returns is switched off.
 */
#include "scenes/story/guide.h"

#include <map>

#include "battle/building/choose_tower.h"
#include "battle/building/ui_confirm.h"
#include "battle/panels/ui_close.h"
#include "battle/panels/ui_trash.h"
#include "battle/panels/ui_upgrade.h"
#include "battle/spells/spell_cast.h"
#include "battle/wardens/spawn.h"
#include "battle/watch_ennemy_base.h"
#include "battle/waves/wave_management.h"
#include "frontend/tutorial/lvl1.h"
#include "frontend/tutorial/trigger_action.h"
#include "scenes/story/guide_aids.h"
#include "scenes/widgets/basics.h"
#include "scenes/widgets/controls.h"

namespace {

constexpr int kGuideOrder = 5;  // over the battle's screen, under its endings
constexpr Vec2 kBubbleSize{780, 200};

// What the actions of one level act on.
struct Stage {
    // Held by reference, so a Stage must not outlive the call that was given the battle.
    BattleScene& battle;
    WaveManagement* waves;
    GuideAids aids;
};

// Looks under the battle's UI for an object of that name and takes its T. The result is null when
// there is no such object, which lets a script name something this battle lacks without failing
// here.
template <class T>
Ref<T> Named(const BattleScene& battle, const std::string& name) {
    const Ref<GameObject> object = battle.ui->FindBelow(name);
    return object ? object->Get<T>() : nullptr;
}

// Meant for types with a single instance in the scene: it takes the first one found, whichever
// that is, and gives null when there is none.
template <class T>
Ref<T> Only() {
    const auto all = FindAllByType<T>(Among::all);
    return all.empty() ? nullptr : all.front();
}

const Place kBubbleAboveTheCards = Place::Bottom({0, 330}, kBubbleSize);

// Where the bubble speaks, and the skip button under it: at the top of the ground, or on the half ground just below
// the rival's base, which stands at the top of the screen.
struct Corner {
    Place bubble;
    Place skip;
};
Corner CornerFor(GroundType ground) {
    constexpr Vec2 kSkipSize{136, 64};
    if (ground != GroundType::half)
        return {Place::Top({0, -262}, kBubbleSize), Place::TopRight({-84, -470}, kSkipSize)};
    constexpr float kBelowTheirBase = 0.78f;  // of the screen's height, which the camera fits the grounds to
    // Offsets are to the centres. The bubble, 200 high and centred 110 below the line, ends 210
    // below it; the skip button, 64 high and centred 246 below, begins at 214, so the two stay 4
    // apart.
    return {Place::At({0.5f, kBelowTheirBase}, {0, -110}, kBubbleSize),
            Place::At({1, kBelowTheirBase}, {-84, -246}, kSkipSize)};
}

// A bubble goes down above the cards while a tree's panel is open, which it would hide where it speaks, and while the
// camera looks at the rival's ground, whose trees and base stand at the top.
class GivesWayAtTheTop : public Component {
public:
    Place up;

private:
    // May find nothing, in which case an open tree panel is the one thing that moves the bubble.
    void Start() override { eye_ = FindByType<WatchEnnemyBase>(); }
    void Update() override {
        const bool down = UIclose::TreePanelOpen() || (eye_ && eye_->watchingEnnemy);
        // The exchange stores the new state and yields the old, so the place is applied on a
        // change and not in every frame. The state starts as false, which matches a bubble built
        // at its upper place. It also remembers where the bubble was last put, so one shown again
        // later is corrected by its next update.
        if (std::exchange(down_, down) != down) (down ? kBubbleAboveTheCards : up).ApplyTo(gameObject());
    }
    Ref<WatchEnnemyBase> eye_;
    bool down_ = false;
};

// The guide's face and one thought; with `closer`, the button that says it has been read.
GameObject& AddBubble(GameObject& screen, const Place& up, const std::string& key, int number, Ref<UIclose>* closer) {
    Image& bubble = AddPanel(screen, Text("Bubble", number), "ui/panel_parchment", up);
    // Lets taps through to the battle behind the bubble.
    bubble.raycastTarget = false;
    bubble.gameObject().Add<GivesWayAtTheTop>().up = up;
    AddIcon(bubble.gameObject(), "Guide", "ui/guide", Place::Left({62, 6}, {150, 150}));
    // Keeps the words clear of the button, which is 124 wide and centred 78 from the right edge:
    // it reaches 140 in, and the words stop at 150.
    const float right = closer ? 150 : 30;
    Label& words = AddLabel(bubble.gameObject(), "Says", Localised(key), Place::Fill({150, 34, right, 34}),
                            Theme::kInk.Sized(27).Left());
    words.style.wrap = true;
    if (closer) {
        Button& ok =
            AddButton(bubble.gameObject(), "GuideOk", Localised("guideOk_id"), Place::Right({-78, 0}, {124, 88}));
        // Passed back through `closer`, so that the step's action can wait for this very button.
        auto& close = ok.gameObject().Add<UIclose>();
        close.setActiveFalse = true;
        *closer = close;
    }
    // Stays hidden until a step that lists it is reached.
    bubble.gameObject().SetActive(false);
    return bubble.gameObject();
}

// Sets the flags and references for the one thing the step waits for and leaves the rest of the
// action at its defaults. The action should be fresh, since flags from an earlier call are not
// cleared. References looked up by name or type can come out null.
void Wait(TriggerAction& action, const GuideStep& step, const Stage& stage, const Ref<UIclose>& okUI) {
    const BattleScene& battle = stage.battle;
    switch (step.until) {
        case GuideWait::none: return;
        case GuideWait::ok:
            action.okButton = true;
            action.okUI = okUI;
            return;
        case GuideWait::preview:
            action.chooseTree = true;
            action.chooseTower = Named<ChooseTower>(battle, step.what);
            return;
        case GuideWait::confirm:
            action.confirmbool = true;
            action.uIconfirm = Only<UIconfirm>();
            return;
        case GuideWait::remove:
            action.trash = true;
            action.trashUI = Only<UItrash>();
            return;
        case GuideWait::select:
            action.selectTree = true;
            action.selectTreeGO = Only<UItrash>();
            return;
        // An upgrade needs a tree to be selected first, so this sets the selection's reference as
        // well as the upgrade's.
        case GuideWait::upgrade:
            action.upgrade = true;
            action.upgradeAction = Only<UIUpgrade>();
            action.selectTreeGO = Only<UItrash>();
            return;
        case GuideWait::press:
            action.spawnClick = true;
            action.showHowToSpawn = step.demonstrate;
            action.spawn = Named<Spawn>(battle, step.what);
            return;
        case GuideWait::send:
            action.spawnSent = true;
            action.spawn = Named<Spawn>(battle, step.what);
            return;
        case GuideWait::turnBar:
            // The first flag is shared with the allowAllPanels effect; waitForClic is what makes
            // this a wait.
            action.openTowerList = action.waitForClic = true;
            action.openTowerListcs = battle.cardBar;
            return;
        case GuideWait::look:
            // Watching alone waits for the player to look; the forceLook effect sets forceWatch
            // beside it.
            action.watch = true;
            action.watchEnnemyBase = Only<WatchEnnemyBase>();
            return;
        case GuideWait::spell:
            action.castSpell = true;
            action.spellCast = Named<SpellCast>(battle, step.what);
            return;
        case GuideWait::wave:
            // The general wave flag goes with a second one that says what to do: check the level
            // here, check the end below, or start and stop in Effect.
            action.waveManagement = action.checkWaveLvl = true;
            action.waveManagementcs = stage.waves;
            action.waveLvl = step.count;
            return;
        case GuideWait::wavesEnd:
            action.waveManagement = action.checkWaveEnd = true;
            action.waveManagementcs = stage.waves;
            return;
        case GuideWait::stage:
            action.clockStage = true;
            action.stageNumb = step.count;
            return;
        case GuideWait::crowd:
            action.crowd = true;
            action.crowdSize = step.count;
            return;
        case GuideWait::baseFalls:
            action.triggerZivozud = action.life = true;
            action.zivozudLife = battle.theirs.base;
            // Taken from the base's health as it stands while the guide is built, with any
            // fraction dropped. The rival's base must exist by then.
            action.hitAmount = static_cast<int>(battle.theirs.base->Health);
            return;
    }
}

// Can be called several times on one action, since the effects set separate flags and so add up:
// startWave and startChrono together leave both set.
void Effect(TriggerAction& action, GuideEffect effect, const Stage& stage) {
    action.waveManagementcs = stage.waves;
    switch (effect) {
        case GuideEffect::startWave: action.waveManagement = action.startWave = true; return;
        case GuideEffect::startChrono: action.waveManagement = action.startChrono = true; return;
        case GuideEffect::stopWave: action.waveManagement = action.stopWave = true; return;
        case GuideEffect::restartChrono: action.waveManagement = action.restartChrono = true; return;
        case GuideEffect::allowAllPanels:
            action.openTowerList = action.allowSwitchType = true;
            action.openTowerListcs = stage.battle.cardBar;
            return;
        case GuideEffect::forceLook:
            action.watch = action.forceWatch = true;
            action.watchEnnemyBase = Only<WatchEnnemyBase>();
            return;
        case GuideEffect::resetLevel: action.resetLvl = true; return;
        case GuideEffect::resetLives: action.triggerZivozud = action.resetLife = true; return;
        case GuideEffect::startBot: action.startBot = true; return;
        case GuideEffect::endLevel: action.endTutorial = true; return;
        case GuideEffect::unfocus:
            // Uses the same switch as focusing, with `focus` false to ask for the release.
            action.focusOnObj = true;
            action.focus = false;
            return;
    }
}

// Only one action of a step tells the analytics of it: the one that ends it, or else the one of its effects.
TriggerAction& AddAction(GameObject& step, const char* name, const GuideStep& script, bool reports = true) {
    auto& action = step.AddChild(name).Add<TriggerAction>();
    // A script entry without an event sends nothing, whatever the caller asks for.
    action.sendAnalytics = reports && !script.event.empty();
    action.eventVal = script.event;
    return action;
}

// Started as the step shows its object, in the step's first frame, so that a skip cannot pass it by.
TriggerAction& AddStarted(GameObject& step, const char* name, const GuideStep& script, ScenarioManagement& record,
                          bool reports) {
    TriggerAction& action = AddAction(step, name, script, reports);
    action.startAction = true;
    action.gameObject().SetActive(false);
    record.goToShow.push_back(action.gameObject());
    return action;
}

void AddEffects(GameObject& step, const GuideStep& script, const Stage& stage, ScenarioManagement& record) {
    if (script.allowSelection) {
        // The gate has a UIclose of its own with its flags already set, so its okButton check does
        // not depend on a press by the player. It never reports, leaving that to the step's other
        // action.
        TriggerAction& gate = AddStarted(step, "Gate", script, record, false);
        auto& read = gate.gameObject().Add<UIclose>();
        read.controlled = read.close = true;
        gate.okButton = gate.upgradeAllow = true;
        gate.okUI = read;
    }
    if (script.effects.empty() && script.focus.empty()) return;
    // Reports only when the step waits for nothing. With an event and a wait for ok, this action
    // stays silent and the one named "Action" reports, so the event is sent once.
    TriggerAction& action = AddStarted(step, "Effects", script, record, script.until == GuideWait::none);
    for (GuideEffect effect : script.effects) Effect(action, effect, stage);
    if (!script.focus.empty()) {
        action.focusOnObj = action.focus = true;
        action.objectToFocus = stage.battle.ui->FindBelow(script.focus);
        // The mask is shown with the step that focuses and is not hidden at its end. It stays
        // listed as shown until a step with unfocus, or the closing one, hides it.
        record.goToShow.push_back(stage.aids.mask);
    }
    if (std::ranges::find(script.effects, GuideEffect::unfocus) != script.effects.end())
        record.goToUnshow.push_back(stage.aids.mask);
}

// The skip button, while there is a step to skip.
class ShownWhileSteps : public Component {
public:
    Ref<Lvl1> level;
    Ref<GameObject> shown;

private:
    // The closing step counts too: a script of 5 gives 6 steps, and the button goes when the index
    // reaches 6. This sits on the screen and not on the button, because a hidden button could not
    // be relied on to update and show itself again.
    void Update() override { shown->SetActive(level->currentScenario < static_cast<int>(level->scenarioStep.size())); }
};

}  // namespace

Lvl1& AddGuide(BattleScene& battle, const std::vector<GuideStep>& script, WaveManagement* waves) {
    GameObject& screen = MakeScreen("GuideScreen", kGuideOrder);
    screen.SetParent(battle.ui.Get());
    // The aids come before the bubbles and the skip button on the same screen, so that these are
    // drawn over the pictures and the mask.
    const Stage stage{battle, waves, AddGuideAids(battle, screen)};
    const Corner corner = CornerFor(battle.setup.groundType);
    const AudioClip chime = AudioClip::Load("sounds/chime");

    GameObject& level = GameObject::Create("StoryLevel");
    auto& runner = level.Add<Lvl1>();
    runner.towerlist = battle.mine.trees;

    std::vector<Ref<GameObject>> bubbles;
    std::vector<Ref<UIclose>> closers;
    // A pass of its own, because a step hides the bubbles of later steps as well as earlier ones.
    // Both lists get an entry for each step, null where there is none, so that they share the
    // script's indices. If the second of three steps says nothing, the bubbles are Bubble1 and
    // Bubble3.
    for (const GuideStep& step : script) {
        Ref<UIclose> closer;
        const int number = static_cast<int>(bubbles.size()) + 1;
        bubbles.push_back(step.say.empty() ? nullptr
                                           : &AddBubble(screen, corner.bubble, step.say, number,
                                                        step.until == GuideWait::ok ? &closer : nullptr));
        // Set only for a step that waits for ok and has words, as the button is part of the
        // bubble. A step that waits for ok therefore needs something to say.
        closers.push_back(closer);
    }
    for (std::size_t index = 0; index < script.size(); ++index) {
        const GuideStep& step = script[index];
        GameObject& object = level.AddChild(Text("Step", index + 1));
        auto& scenario = object.Add<ScenarioStep>();
        runner.scenarioStep.push_back(scenario);
        ScenarioManagement& record = scenario.scenarioStep;
        if (bubbles[index]) {
            record.goToShow.push_back(bubbles[index]);
            record.soundToDisplay = chime;
        }
        // Hides every other bubble and not just the previous one, so a step leaves the right one
        // up however it was reached. With four speaking steps, the second hides 1, 3 and 4.
        for (std::size_t other = 0; other < bubbles.size(); ++other) {
            if (other != index && bubbles[other]) record.goToUnshow.push_back(bubbles[other]);
        }
        for (GuideAid aid : step.show) record.goToShow.push_back(stage.aids.Of(aid));
        for (GuideAid aid : step.hide) record.goToUnshow.push_back(stage.aids.Of(aid));
        record.dialogueDisplay = step.clearPreviews;
        // Tests whether a time is given, not its size, so a time of 0 still counts. A step may
        // have both a time and an action to wait for.
        if (step.seconds) {
            record.triggerTime = true;
            record.timeToWait = *step.seconds;
        }
        AddEffects(object, step, stage, record);
        // The started actions above run beside the step; this is the one whose completion the step
        // waits for.
        if (step.until != GuideWait::none) {
            TriggerAction& action = AddAction(object, "Action", step);
            Wait(action, step, stage, closers[index]);
            record.triggerClic = true;
            record.GOClic = action.gameObject();
        }
    }
    // Then one frame that clears the screen of the guide.
    auto& closing = level.AddChild("Closing").Add<ScenarioStep>();
    closing.scenarioStep.endScenario = true;
    closing.scenarioStep.goToUnshow = bubbles;
    // Goes through the enum itself, so a new aid is cleared here without a change, provided
    // GuideAids::Of knows it. The mask is no GuideAid and is added by hand.
    for (GuideAid aid : AllMembers<GuideAid>()) closing.scenarioStep.goToUnshow.push_back(stage.aids.Of(aid));
    closing.scenarioStep.goToUnshow.push_back(stage.aids.mask);
    runner.scenarioStep.push_back(closing);
    Button& skip = AddButton(screen, "SkipStep", Localised("guideSkip_id"), corner.skip, Tone::wood);
    auto& skipper = skip.gameObject().Add<Skip>();
    skipper.lvl = runner;
    skip.onClick.Subscribe(&skipper, [&skipper] { skipper.SkipThisScenario(); });
    auto& shown = screen.Add<ShownWhileSteps>();
    shown.level = runner;
    shown.shown = skip.gameObject();
    // Two switches are off: the object that holds the steps and their actions as children, and the
    // runner on it.
    level.SetActive(false);
    runner.SetEnabled(false);
    return runner;
}
