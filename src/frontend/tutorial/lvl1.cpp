/*
 * Runs the steps of a tutorial level in order. Update() displays the current step at each frame;
 * the first of them begins its voice and its waits, whose completion raises endScenario, and
 * Display() then calls MoveOn() to clear up and go to the next. A step without a trigger stays
 * until Skip(). The running level also passes its upgrade gate to the trees at each frame.
 */
#include "frontend/tutorial/lvl1.h"

#include "battle/trees/select_place.h"
#include "frontend/audio/master_source.h"
#include "frontend/tutorial/trigger_action.h"
#include "frontend/tutorial/tutorial_manager.h"

void Lvl1::Start() {
    audioSource = AddAudioSource(gameObject());
}

void Lvl1::Update() {
    if (currentScenario < static_cast<int>(scenarioStep.size())) Display(scenarioStep[currentScenario]->scenarioStep);
    if (RunningLevel()) DontAllowUpgrade();
}

bool Lvl1::RunningLevel() const {
    const TutorialManager* manager = FindByType<TutorialManager>();
    return !manager || manager->RunningLevel() == this;
}

void Lvl1::DontAllowUpgrade() const {
    if (!towerlist) return;
    for (const Ref<SelectPlace>& tree : towerlist->GetAllInChildren<SelectPlace>()) tree->allowSelection = allowUpgrade;
}

void Lvl1::Display(ScenarioManagement& step) {
    // A step ended in advance skips Begin(), so its voice and its waits do not start.
    if (!step.startScenario && !step.endScenario) Begin(step);
    for (const Ref<GameObject>& shown : step.goToShow) {
        if (shown) shown->SetActive(true);
    }
    for (const Ref<GameObject>& hidden : step.goToUnshow) {
        if (hidden) hidden->SetActive(false);
    }
    // Tested last, so a step whose wait ends at once still shows and hides its objects before the
    // level moves on.
    if (step.endScenario) MoveOn();
}

void Lvl1::Begin(ScenarioManagement& step) {
    if (step.soundToDisplay && !step.soundIsPlayed) {
        step.soundIsPlayed = true;
        audioSource->PlayOneShot(step.soundToDisplay);
    }
    step.startScenario = true;
    if (step.triggerSound) {
        // The callback holds a reference into the step's component; MoveOn() stops the routine
        // that carries it before the next step begins.
        WaitTime(step.soundToDisplay.Length(), [&step](bool) { step.soundIsPlayed = step.endScenario = true; });
    }
    if (step.triggerTime) WaitTime(step.timeToWait, [&step](bool) { step.endScenario = true; });
    if (step.triggerClic) StartRoutine(ActionWait(step.GOClic, true));
    if (step.triggerUpgrade) StartRoutine(ActionWait(step.GOClic, false));
}

// The waits of a step end with it, whichever ended it: its own and its actions'.
void Lvl1::MoveOn() {
    StopAllRoutines();
    const Ref<ScenarioStep>& ending = scenarioStep[currentScenario];
    if (ending->scenarioStep.GOClic) {
        if (TriggerAction* action = ending->scenarioStep.GOClic->Get<TriggerAction>().Get()) action->EndWaits();
    }
    // Actions not begun yet are told too, so that they will not wait on behalf of a step that has
    // passed.
    for (const Ref<TriggerAction>& action : ending->gameObject().GetAllInChildren<TriggerAction>(Among::all))
        action->EndWaits();
    ++currentScenario;
    if (currentScenario >= static_cast<int>(scenarioStep.size())) return;
    if (!scenarioStep[currentScenario]->scenarioStep.dialogueDisplay) return;
    for (const Ref<SelectPlace>& tree : FindAllByType<SelectPlace>()) {
        if (!tree->locked) Destroy(&tree->gameObject());
    }
}

void Lvl1::WaitTime(float duration, std::function<void(bool)> callbackWaitEnd) {
    StartRoutine(TimeWait(duration, std::move(callbackWaitEnd)));
}

Routine Lvl1::TimeWait(float duration, std::function<void(bool)> callbackWaitEnd) {
    for (float timer = 0; timer < duration; timer += Time::DeltaTime()) co_await NextFrame();
    callbackWaitEnd(true);
}

// An object without an action never ends the step.
Routine Lvl1::ActionWait(Ref<GameObject> actor, bool start) {
    const Ref<TriggerAction> action = actor ? actor->Get<TriggerAction>() : nullptr;
    if (!action) co_return;
    if (start) action->startAction = true;
    while (action && !action->actionIsLaunched) co_await NextFrame();
    // The action went away during the wait, so this wait leaves the step open.
    if (!action) co_return;
    scenarioStep[currentScenario]->scenarioStep.endScenario = true;
}

void Lvl1::Skip() {
    if (currentScenario >= static_cast<int>(scenarioStep.size())) return;
    ScenarioManagement& step = scenarioStep[currentScenario]->scenarioStep;
    // The next Update() sees the mark and calls MoveOn(), which also ends the waits of the step's
    // actions.
    step.endScenario = step.soundIsPlayed = true;
    StopAllRoutines();
}
