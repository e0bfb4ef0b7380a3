#pragma once

#include "frontend/audio/master_source.h"
#include "frontend/tutorial/lvl1.h"

// Steps kept for a guide of the computer's side, which no scene of the game makes and none plays: it only readies its
// hint on a source of its own.
class AITutorial : public Component {
public:
    using ScenarioManager = ScenarioManagement;

    std::vector<ScenarioManager> scenarioManager;
    AudioClip hintClip;

private:
    void Start() override { AddAudioSource(gameObject()).clip = hintClip; }
};
