#pragma once

#include "platform/scene.h"

// The computer opponent's controller.
class BotChatNoir : public Component {
public:
    static constexpr Singleton<BotChatNoir> botChatNoir{};

    bool aIsolo = false;  // it plays a story level, and ends with its scene

    bool botPlaying = false;
    std::string botName;

    // The computer is the opponent in this battle, so everything happens on this device.
    static bool Playing() { return botChatNoir && botChatNoir->botPlaying; }
    // Notes a result for the leaderboard.
    void BotStatsUpdater(const std::string& botName_i, bool botWin);

private:
    void Awake() override;
};
