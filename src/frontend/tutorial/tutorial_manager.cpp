#include "frontend/tutorial/tutorial_manager.h"

#include <algorithm>

#include "battle/waves/wave_management.h"
#include "frontend/tutorial/lvl1.h"
#include "profile/player_data.h"
#include "progression/story/story_choice.h"

int TutorialManager::ChooseLevel(int levels, bool half, int sceneValue) {
    const StoryChoice& choice = StoryChoice::Current();
    if (choice.level >= 1 && choice.level <= levels && choice.half == half) return choice.level - 1;
    if (!PlayerDATA::playerData || levels == 0) return sceneValue;
    const std::vector<bool>& won = half ? PlayerDATA::playerData->lvlHalfArray : PlayerDATA::playerData->lvlArray;
    const auto first = std::ranges::find(won, false);
    if (first == won.end())
        return won.size() < static_cast<std::size_t>(levels) ? static_cast<int>(won.size()) : sceneValue;
    const int level = static_cast<int>(first - won.begin());
    return level < levels ? level : 0;
}

void TutorialManager::Start() {
    currentLvl = ChooseLevel(static_cast<int>(tutorialLvlSteps.size()), halfGround, currentLvl);
    SwitchOn();
}

Lvl1* TutorialManager::RunningLevel() const {
    if (currentLvl < 0 || currentLvl >= static_cast<int>(tutorialLvlSteps.size())) return nullptr;
    return tutorialLvlSteps[currentLvl].stepLvl.Get();
}

void TutorialManager::SwitchOn() {
    if (currentLvl >= static_cast<int>(tutorialLvlSteps.size())) return;
    const TutorialStep& level = tutorialLvlSteps[currentLvl];
    if (level.stepLvl) {
        level.stepLvl->gameObject().SetActive(true);
        level.stepLvl->SetEnabled(true);
    }
    if (level.stepWaveMLvl) level.stepWaveMLvl->SetEnabled(true);
    Vorlanth::Analytics::TutoAnalytics::EventLevelStart_AnalyticsFB(LevelName());
}

// A level that the scene does not hold is played in the scene loaded again, which plays the first level not won: the
// next, since the levels of a scene are won in their order.
void TutorialManager::NextTutoStep() {
    if (currentLvl + 1 < static_cast<int>(tutorialLvlSteps.size())) {
        Vorlanth::Analytics::TutoAnalytics::EventLevelEnd_AnalyticsFB("win", LevelName());
        ++currentLvl;
        if (tutorialLvlSteps[currentLvl].stepLvl) return SwitchOn();
        return Scenes::Load(Scenes::Active().name);  // whose first level not won is the next
    }
    Scenes::Load(lobbyScene);
    Vorlanth::Analytics::TutoAnalytics::EventLevelEnd_AnalyticsFB("win", LevelName());
}
