#pragma once

#include "platform/scene.h"
#include "platform/text_format.h"
#include "services/analytics/senders.h"

// The controller of a story scene. A battle that has one is a story level, and counts for no victory or defeat.
class TutorialManager : public Component {
public:
    static constexpr int kLevels = 3;  // that a new player plays before the lobby opens

    int currentLvl = 0;  // from 0

    // Tells the analytics of a step in the running level, if there is one.
    static void ReportStep(const std::string& step, const std::string& phase) {
        if (const TutorialManager* story = FindByType<TutorialManager>()) {
            Vorlanth::Analytics::TutoAnalytics::EventStepStory_AnalyticsFB(Text("lvl", story->currentLvl + 1), step,
                                                                           phase);
        }
    }
};
