#pragma once

#include "platform/audio.h"
#include "platform/scene.h"

// One step of a tutorial level: what it says, what it shows and hides, and what ends it.
struct ScenarioManagement {
    bool triggerSound = false;                // ends once its voice has played whole
    bool triggerTime = false;                 // ends after `timeToWait`
    bool triggerClic = false;                 // starts the action of `GOClic` and ends when it is done
    Ref<GameObject> GOClic;                   // carries a `TriggerAction`
    float timeToWait = 0;                     // seconds
    bool triggerUpgrade = false;              // ends when the action of `GOClic`, started earlier or by itself, is done
    std::vector<Ref<GameObject>> goToShow;    // activated at every frame of the step
    std::vector<Ref<GameObject>> goToUnshow;  // deactivated at every frame of the step
    AudioClip soundToDisplay;
    bool dialogueDisplay = false;  // previews never confirmed go when the step begins

    bool startScenario = false;
    bool soundIsPlayed = false;
    bool endScenario = false;  // set in advance, the step only shows and hides for one frame
};

class ScenarioStep : public Component {
public:
    ScenarioManagement scenarioStep;

    ScenarioManagement& ScenarioStepRef() { return scenarioStep; }
};

// The step runner of one tutorial level: it plays the steps in order, and keeps the player's trees closed to
// selection until the level allows it.
class Lvl1 : public Component {
public:
    std::vector<Ref<ScenarioStep>> scenarioStep;
    bool allowUpgrade = false;
    Ref<GameObject> towerlist;  // the player's trees grow under it
    Ref<AudioSource> audioSource;
    int currentScenario = 0;

    // Gives every tree under `towerlist` this level's gate.
    void DontAllowUpgrade() const;
    // `callbackWaitEnd` gets true once `duration` seconds have passed; 0 ends in this very frame.
    void WaitTime(float duration, std::function<void(bool)> callbackWaitEnd);
    // Ends the running step at once; a voice that plays goes on.
    void Skip();

private:
    void Start() override;
    void Update() override;
    // Whether it is the scene's running level, whose gate prevails.
    bool RunningLevel() const;
    void Display(ScenarioManagement& step);
    void Begin(ScenarioManagement& step);
    void MoveOn();
    Routine TimeWait(float duration, std::function<void(bool)> callbackWaitEnd);
    Routine ActionWait(Ref<GameObject> actor, bool start);
};

// The button that skips the running step of its level.
class Skip : public Component {
public:
    Ref<Lvl1> lvl;

    void SkipThisScenario() {
        if (lvl) lvl->Skip();
    }
};
