#include "battle/base/battle_result.h"

#include "frontend/tutorial/tutorial_manager.h"
#include "opponent/bot_chat_noir.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "services/game_services.h"
#include "services/war_achievement.h"

namespace {

constexpr int kVictorySouls = 400;
constexpr int kDefeatSouls = 100;

void Record(bool won) {
    if (BotChatNoir::Playing()) BotChatNoir::botChatNoir->BotStatsUpdater(BotChatNoir::botChatNoir->botName, !won);
    if (FindByType<TutorialManager>()) return;
    PlayerDATA& profile = *PlayerDATA::playerData;
    (won ? profile.win : profile.lost) = true;
    const auto counter = won ? &PlayerDATA::victoryNumb : &PlayerDATA::defeatNumb;
    profile.Store(counter, profile.*counter + 1);
    profile.Store(&PlayerDATA::soulQty, profile.soulQty + (won ? kVictorySouls : kDefeatSouls));
    PlayerDATA::UpdateLeaderboard("FullGroundLeaderboard", Authentificate::authentificate->UserName,
                                  profile.victoryNumb, profile.defeatNumb);
}

}  // namespace

void BattleResult::AddVictory() {
    Record(true);
}

void BattleResult::AddDefeat() {
    GameServices::gameServices->Quest(QuestName::strongMotherTree).scoreToPost = 0;
    Record(false);
}

void BattleResult::NewAchievement() {
    GameServices& services = *GameServices::gameServices;
    services.UnlockVorlAchievement(QuestName::firstVictory);
    for (QuestName quest : {QuestName::protector, QuestName::forestGuardian, QuestName::strongMotherTree}) {
        services.IncrementVorlStepsAchievement(quest, 1);
    }
    if (WarAchievement* counters = FindByType<WarAchievement>()) counters->PollutionSurvivor();
}

void BattleResult::AddToLeaderBoard() {
    GameServices::PostToLeaderboard(PlayerDATA::playerData->victoryNumb);
}

void BattleResult::AddGoogleViewTracker() {
    const std::string key = NameOf(KeyPref::googleReview);
    PlayerPrefSave::SaveIntPref(key, Preferences::GetInt(key) + 1);
}

void BattleResult::TutorialComplete() {
    GameServices::UnlockPlatformAchievement(IdOf(PlatformAchievement::tutorialCompleteAchievementId));
    GameServices::EventTutorial_AnalyticsFB();
}

void BattleResult::ReportVictory() {
    GameServices::EventVictory_AnalyticsFB();
    if (BotChatNoir::Playing()) GameServices::EventVictoryVsBot_AnalyticsFB();
}

void BattleResult::ReportDefeat() {
    GameServices::EventDefeat_AnalyticsFB();
    if (BotChatNoir::Playing()) GameServices::EventDefeatVsBot_AnalyticsFB();
}
