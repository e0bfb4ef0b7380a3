/*
 * Holds one progress record per quest and offers static calls for the platform's achievements, its
 * leaderboard and analytics. Quest rows subscribe to the two events; an event carries just the
 * quest's name, and the row then reads the record through Quest. A record must therefore be
 * changed before its event is raised, or the rows show the old progress. Most analytics events go
 * through Count with a fixed event name.
 */
#pragma once

#include "platform/scene.h"
#include "services/quest_name.h"

// One quest's progress in this run.
struct AchievementId {
    QuestName achievementId;
    // A quest row divides this by its own scoreToUnlock: 3 out of 4 fills three quarters of the
    // bar.
    int scoreToPost = 0;
    // A quest row that reads true here counts the quest as complete, whatever the score is.
    bool unlock = false;
};

// The bridge to the progress services: the quests in memory, the platform's achievements and score, and analytics.
class GameServices : public Component {
public:
    static constexpr Singleton<GameServices> gameServices{};

    GameServices();

    std::vector<AchievementId> achievementIdList;  // in the order of `QuestName`
    Event<QuestName> onEventIncrement;
    Event<QuestName> onEventUnlockAchievement;

    // The name's number is the index, so firstVictory is element 1, and the record's own
    // achievementId is not compared. A list shorter than the enumeration makes at() throw
    // std::out_of_range. The reference is into the vector, so it must not be kept while the list
    // may grow.
    AchievementId& Quest(QuestName name) { return achievementIdList.at(static_cast<int>(name)); }
    void UnlockVorlAchievement(QuestName achievement_id_i);
    void IncrementVorlStepsAchievement(QuestName achievement_id_i, int stepToIncrement);

    static void UnlockPlatformAchievement(const std::string& id);
    // The platform's achievements have no steps.
    static void IncrementStepsAchievement(const std::string& /*id*/, int /*stepToIncrement*/) {}
    static void PostToLeaderboard(std::int64_t newScore);
    static void ShowAchievementUI();
    static void ShowLeaderboardUI();
    static void SubmitEvent(const std::string& eventId);
    static void ButtonPlay(const std::string& eventId) { SubmitEvent(eventId); }

    static void EventPurchaseSouls_Tiers1_AnalyticsFB(int qty_i) { Count("Souls_Tiers1", qty_i); }
    static void EventPurchaseSouls_Tiers2_AnalyticsFB(int qty_i) { Count("Souls_Tiers2", qty_i); }
    static void EventPurchaseSouls_Tiers3_AnalyticsFB(int qty_i) { Count("Souls_Tiers3", qty_i); }
    static void EventPurchaseSouls_Deal1_AnalyticsFB();
    static void EventButtonBattleDef_AnalyticsFB() { Count("ButtonBattleDef"); }
    static void EventButtonBattleHalf_AnalyticsFB() { Count("ButtonBattleHalf"); }
    static void EventTutorial_AnalyticsFB();
    static void EventVictory_AnalyticsFB() { Count("Victory"); }
    static void EventVictoryVsBot_AnalyticsFB() { Count("VictoryVsBot"); }
    static void EventDefeat_AnalyticsFB() { Count("Defeat"); }
    static void EventDefeatVsBot_AnalyticsFB() { Count("DefeatVsBot"); }
    static void EventRateApp_AnalyticsFB(int rateVal);
    static void EventNumbWardenUsed(const std::string& WardenName_i);
    static void EventStepStory_AnalyticsFB(const std::string& sceneName_i, const std::string& stepName_i,
                                           const std::string& startEnd_i);
    static void EventLevelStart_AnalyticsFB(int sceneIndex_i, const std::string& sceneName_i);
    static void EventLevelEnd_AnalyticsFB(const std::string& winOrLoose_i, int sceneIndex_i,
                                          const std::string& sceneName_i);

private:
    void Awake() override { gameServices.KeepFirst(this); }
    // Events without a quantity count as 1.
    static void Count(const std::string& event, int quantity = 1);
};
