#pragma once

#include "platform/scene.h"
#include "platform/text_format.h"
#include "services/analytics/senders.h"

class Lvl1;
class WaveManagement;

// The controller of a story scene. A battle that has one is a story level, and counts for no victory or defeat.
class TutorialManager : public Component {
public:
    static constexpr int kLevels = 3;  // that a new player plays before the lobby opens

    struct TutorialStep {
        Ref<Lvl1> stepLvl;
        Ref<WaveManagement> stepWaveMLvl;  // none for a level against the computer
    };

    std::vector<TutorialStep> tutorialLvlSteps;  // level N at N - 1; a level that the scene does not hold is empty
    std::string lobbyScene;                      // after the last level
    int currentLvl = 0;                          // from 0
    bool halfGround = false;                     // its levels are of the half-ground series

    int CurrentLvl() const { return currentLvl; }
    // The level that the scene plays: the one picked, or else the first not won, and its first level when that lies
    // beyond its levels. With every level won, or no profile, `sceneValue`.
    static int ChooseLevel(int levels, bool half, int sceneValue);

    // Ends the running level for the next one, or for `lobbyScene` after the last.
    void NextTutoStep();
    Lvl1* RunningLevel() const;

    // Tells the analytics of a step in the running level, if there is one.
    static void ReportStep(const std::string& step, const std::string& phase) {
        if (const TutorialManager* story = FindByType<TutorialManager>()) {
            Vorlanth::Analytics::TutoAnalytics::EventStepStory_AnalyticsFB(Text("lvl", story->currentLvl + 1), step,
                                                                           phase);
        }
    }

private:
    void Start() override;
    // Switches the running level on, if the scene holds it, and tells the analytics.
    void SwitchOn();
    std::string LevelName() const { return Text("Lvl", currentLvl + 1); }
};
