/*
 * Gathers the game's calls to achievements, leaderboards and analytics in one component. Quest
 * progress is kept in achievementIdList and announced through events, whose subscribers receive
 * only the quest's name. Platform achievements and scores go straight to GamePlatform, and the
 * analytics methods either log an event directly or pass it on to TutoAnalytics, which adds the
 * player's name and the version.
 */
#include "services/game_services.h"

#include "platform/analytics.h"
#include "platform/game_services.h"
#include "platform/log.h"
#include "platform/settings.h"
#include "services/analytics/senders.h"

using Vorlanth::Analytics::TutoAnalytics;

namespace {

std::string VictoriesLeaderboardId() {
    // Read from the settings at each call, so posting a score and showing the board use the same
    // id.
    return Settings::Text("services", "victoriesLeaderboardId");
}

}  // namespace

GameServices::GameServices() {
    // Gives each quest its entry up front, so the methods below can change a quest's progress
    // without first adding it.
    for (QuestName quest : AllMembers<QuestName>()) achievementIdList.push_back({quest});
}

void GameServices::UnlockVorlAchievement(QuestName achievement_id_i) {
    // The flag is set before the event and even when nobody is subscribed, so the unlocking is
    // recorded in either case.
    Quest(achievement_id_i).unlock = true;
    if (!onEventUnlockAchievement.HasSubscribers()) return;
    onEventUnlockAchievement.Raise(achievement_id_i);
    Log::Info("Event Unlock Achievement called");
}

void GameServices::IncrementVorlStepsAchievement(QuestName achievement_id_i, int stepToIncrement) {
    // Adds to the pending score before raising the event, so subscribers see the new sum: 3
    // pending and 2 more make 5. The step is not a new total.
    Quest(achievement_id_i).scoreToPost += stepToIncrement;
    onEventIncrement.Raise(achievement_id_i);
}

void GameServices::UnlockPlatformAchievement(const std::string& id) {
    // Progress is a percentage, and 100 completes the achievement at once.
    GamePlatform::ReportProgress(id, 100);
}

void GameServices::PostToLeaderboard(std::int64_t newScore) {
    // The report finishes later, and its outcome is only logged; the caller is not told of a
    // failure.
    GamePlatform::ReportScore(VictoriesLeaderboardId(), newScore).Then(gameServices, [](const Task<>& report) {
        // This return ends the callback after a failure, so the success line is not logged too.
        if (report.Failed()) return Log::Error("Unable to post new score to leaderboard");
        Log::Info("Posted new score to leaderboard");
    });
}

void GameServices::ShowAchievementUI() {
    GamePlatform::ShowAchievements();
}

void GameServices::ShowLeaderboardUI() {
    GamePlatform::ShowLeaderboard(VictoriesLeaderboardId());
}

void GameServices::SubmitEvent(const std::string& eventId) {
    Log::Info("submitting event ", eventId);
}

void GameServices::Count(const std::string& event, int quantity) {
    Analytics::LogEvent(event, Analytics::kParameterQuantity, quantity);
}

void GameServices::EventPurchaseSouls_Deal1_AnalyticsFB() {
    Analytics::LogEvent("Deal_1");
}

void GameServices::EventTutorial_AnalyticsFB() {
    Count(Analytics::kEventTutorialComplete);
}

void GameServices::EventRateApp_AnalyticsFB(int rateVal) {
    // A rating of 4 is sent as the text "4-star", not as a number.
    Analytics::LogEvent("AppRating", "starsRating", Text(rateVal, "-star"));
}

void GameServices::EventNumbWardenUsed(const std::string& WardenName_i) {
    Analytics::LogEvent("WardenSent", "warden_type", WardenName_i);
}

void GameServices::EventStepStory_AnalyticsFB(const std::string& sceneName_i, const std::string& stepName_i,
                                              const std::string& startEnd_i) {
    TutoAnalytics::EventStepStory_AnalyticsFB(sceneName_i, stepName_i, startEnd_i);
}

// The scene's index is ignored here and in EventLevelEnd_AnalyticsFB; the name alone identifies
// the level.
void GameServices::EventLevelStart_AnalyticsFB(int /*sceneIndex_i*/, const std::string& sceneName_i) {
    TutoAnalytics::EventLevelStart_AnalyticsFB(sceneName_i);
}

void GameServices::EventLevelEnd_AnalyticsFB(const std::string& winOrLoose_i, int /*sceneIndex_i*/,
                                             const std::string& sceneName_i) {
    TutoAnalytics::EventLevelEnd_AnalyticsFB(winOrLoose_i, sceneName_i);
}
