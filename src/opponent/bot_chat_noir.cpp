#include "opponent/bot_chat_noir.h"

#include "platform/log.h"
#include "profile/player_data.h"

void BotChatNoir::Awake() {
    if (!botChatNoir.Claim(this)) return Destroy(gameObject());
    if (!aIsolo) gameObject().KeepAcrossScenes();
}

void BotChatNoir::BotStatsUpdater(const std::string& botName_i, bool botWin) {
    Log::Info("bot stats update . Win is ", botWin ? "True" : "False");
    auto& trackers = PlayerDATA::playerData->botTrackerList;
    auto tracker = std::ranges::find(trackers, botName_i, &BotPlayTracker::botName);
    if (tracker == trackers.end()) tracker = trackers.insert(tracker, {botName});
    ++(botWin ? tracker->victories : tracker->defeat);
    Log::Info("bot ", botName_i, botWin ? " won. Updating stats" : "lost. Updating stats");
}
