/*
 * Writes the outcome of a battle to the player's profile and passes it on to quests, leaderboards
 * and analytics. The four Add functions for victory and defeat lead to Record, which applies one
 * of two sets of rules. The remaining functions are separate steps that the caller picks and
 * orders; the one that posts the victory count reads it from the profile, so it belongs after the
 * victory has been recorded.
 */
#include "battle/base/battle_result.h"

#include "battle/player_info.h"
#include "battle/time_elapsed.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "multiplayer/events/multi_spawn.h"
#include "opponent/bot_chat_noir.h"
#include "opponent/bot_spawn.h"
#include "platform/ui.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "progression/rewards/currency.h"
#include "services/game_services.h"
#include "services/leaderboards/leaderboard_name.h"
#include "services/platform_achievement.h"
#include "services/war_achievement.h"

namespace {

constexpr int kVictorySouls = 400;
constexpr int kDefeatSouls = 100;

enum class Rules { base, olderBase };

void Record(bool won, Rules rules = Rules::base) {
    // This comes before the return below, so the bot's figures are updated even when the profile
    // is left alone.
    if (BotChatNoir::Playing()) BotChatNoir::botChatNoir->BotStatsUpdater(BotChatNoir::botChatNoir->botName, !won);
    const bool older = rules == Rules::olderBase;
    if (!older && FindByType<TutorialManager>()) return;
    PlayerDATA& profile = *PlayerDATA::playerData;
    // A pointer to the member lets one line raise either counter.
    const auto counter = won ? &PlayerDATA::victoryNumb : &PlayerDATA::defeatNumb;
    // The leaderboard update at the end sends these counts, so the new one is stored first.
    profile.Store(counter, profile.*counter + 1);
    // Stops at zero: 3 trees become 2, and 0 stay 0.
    if (older && !won) profile.Store(&PlayerDATA::treeQty, std::max(profile.treeQty - 1, 0));
    // False only for a victory by the older rules off the full ground. Such a victory still raises
    // the counter and pays its souls.
    const bool onTheBoard = !older || !won || PlayerInfo::playerInfo->groundType == GroundType::full;
    if (onTheBoard) (won ? profile.win : profile.lost) = true;
    if (!won) profile.givenUp = false;
    Pay(&PlayerDATA::soulQty, won ? kVictorySouls : kDefeatSouls);
    if (onTheBoard)
        PlayerDATA::UpdateLeaderboard(NameOf(LeaderboardName::FullGroundLeaderboard),
                                      Authentificate::authentificate->UserName, profile.victoryNumb,
                                      profile.defeatNumb);
}

// Sets each label of that name under the panel; if there is none, nothing happens.
void Write(GameObject& panel, std::string_view label, const std::string& text) {
    for (const Ref<Label>& found : panel.GetAllInChildren<Label>(Among::all)) {
        if (found->gameObject().Name() == label) found->text = text;
    }
}

}  // namespace

void BattleResult::AddVictory() {
    Record(true);
}

void BattleResult::AddDefeat() {
    // Done outside Record, so a defeat in a story level clears this score too.
    GameServices::gameServices->Quest(QuestName::strongMotherTree).scoreToPost = 0;
    Record(false);
}

void BattleResult::AddVictoryNet() {
    Record(true, Rules::olderBase);
}

void BattleResult::AddDefeatNet() {
    GameServices::gameServices->Quest(QuestName::strongMotherTree).scoreToPost = 0;
    Record(false, Rules::olderBase);
}

void BattleResult::WriteStats(GameObject& panel, int sent) {
    Write(panel, "Warden sent.txt", Text(sent));
    const Ref<MultiSpawn> events = FindByType<MultiSpawn>();
    int received = events ? events->opponentTotalSent : 0;
    // Against the computer its own spawner holds the count, which replaces the one from the
    // network events.
    if (BotChatNoir::Playing() && BotChatNoir::botChatNoir->botSpawn)
        received = BotChatNoir::botChatNoir->botSpawn->totalWardenSent;
    Write(panel, "Warden receive.txt", Text(received));
    const Ref<TimeElapsed> clock = FindByType<TimeElapsed>();
    // Without a clock in the scene the duration is left blank.
    Write(panel, "gameDuration.txt", clock ? clock->tempTimer() : "");
}

void BattleResult::NewAchievement() {
    GameServices& services = *GameServices::gameServices;
    services.UnlockVorlAchievement(QuestName::firstVictory);
    // Each victory moves these three quests on by one step, while firstVictory is simply unlocked
    // again.
    for (QuestName quest : {QuestName::protector, QuestName::forestGuardian, QuestName::strongMotherTree}) {
        services.IncrementVorlStepsAchievement(quest, 1);
    }
    if (WarAchievement* counters = FindByType<WarAchievement>()) counters->PollutionSurvivor();
}

void BattleResult::AddToLeaderBoard() {
    // Posts the total number of victories and not a score of this battle.
    GameServices::PostToLeaderboard(PlayerDATA::playerData->victoryNumb);
}

void BattleResult::AddGoogleViewTracker() {
    const std::string key = NameOf(KeyPref::googleReview);
    // The count is read, raised by one and saved back under the same key.
    PlayerPrefSave::SaveIntPref(key, Preferences::GetInt(key) + 1);
}

void BattleResult::TutorialComplete() {
    GameServices::UnlockPlatformAchievement(IdOf(PlatformAchievement::tutorialCompleteAchievementId));
    GameServices::EventTutorial_AnalyticsFB();
}

void BattleResult::ReportVictory() {
    GameServices::EventVictory_AnalyticsFB();
    // A victory over the computer sends both events, the general one and its own; ReportDefeat
    // does likewise.
    if (BotChatNoir::Playing()) GameServices::EventVictoryVsBot_AnalyticsFB();
}

void BattleResult::ReportDefeat() {
    GameServices::EventDefeat_AnalyticsFB();
    if (BotChatNoir::Playing()) GameServices::EventDefeatVsBot_AnalyticsFB();
}
