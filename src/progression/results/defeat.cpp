/*
 * Hides the defeat screen's objects at the start and switches them together on request; with a
 * TutorialManager in the scene it also reports the lost level, counted from one, so currentLvl 0
 * goes out as lvl1.
 */
#include "progression/results/defeat.h"

#include "frontend/tutorial/tutorial_manager.h"
#include "services/analytics/senders.h"

void Defeat::Start() {
    for (GameObject* object : objectToShow) object->SetActive(false);
}

void Defeat::ShowDefeat(bool show_i) {
    for (GameObject* object : objectToShow) object->SetActive(show_i);
    if (const TutorialManager* story = FindByType<TutorialManager>()) {
        Vorlanth::Analytics::TutoAnalytics::EventLevelEnd_AnalyticsFB("loose", Text("lvl", story->currentLvl + 1));
    }
}
