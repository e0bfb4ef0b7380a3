/*
 * Drains a reserve once a second by the summed pollution of what the computer has grown, and turns
 * the share that is left into a wish for a purifying well. `Update` drains first and then lets
 * `BotPollutionManager` act on the wish, which needs both the flag and a permit that time grants.
 */
#include "opponent/bot_pollution.h"

#include "battle/player_info.h"
#include "opponent/bot_build.h"
#include "opponent/bot_chat_noir.h"
#include "platform/game_time.h"
#include "platform/log.h"

namespace {

constexpr float kDrainSeconds = 1;
constexpr float kPermitSeconds = 3;
constexpr float kNeedBelow = 0.7f;

}  // namespace

void BotPollution::AddSubstractPollution(float pollution_i) {
    totalPollution += pollution_i;
}

void BotPollution::StartAfresh() {
    currentPollution = healthInit;
    totalPollution = 0;
    healthNewLength = 1;
    needToBuildPurifyingWell = false;
    sinceDrain_ = timer_ = 0;
    canBuild_ = false;
}

// Only a battle that is being played drains the reserve.
void BotPollution::Update() {
    const PlayerInfo* battle = PlayerInfo::playerInfo.Get();
    if (!battle || battle->battleEnded) return;
    if (battle_.Begin()) StartAfresh();
    sinceDrain_ += Time::DeltaTime();
    if (sinceDrain_ >= kDrainSeconds) {
        sinceDrain_ = 0;
        ReduceHealthBar();
    }
    BotPollutionManager();
}

void BotPollution::ReduceHealthBar() {
    currentPollution -= totalPollution;
    healthNewLength = currentPollution / healthInit;
    // At 0 or below the flag keeps its last value. With 50 in reserve and 2 drained a second, it
    // is set at the eighth drain: 34 / 50 = 0.68.
    if (healthNewLength > 0) {
        needToBuildPurifyingWell = healthNewLength < kNeedBelow;
        if (BotChatNoir::botChatNoir && BotChatNoir::botChatNoir->botBuild)
            BotChatNoir::botChatNoir->botBuild->isBuildingPurifying = needToBuildPurifyingWell;
    }
    if (healthNewLength < 1) return;
    healthNewLength = 1;
    needToBuildPurifyingWell = false;
    currentPollution = healthInit;
}

void BotPollution::BotPollutionManager() {
    const Ref<BotChatNoir> bot = BotChatNoir::botChatNoir.Get();
    if (!bot || bot->groundType != GroundType::full) return;
    timer_ += Time::DeltaTime();
    if (timer_ > kPermitSeconds) {
        canBuild_ = true;
        timer_ = 0;
    } else if (!canBuild_) {
        return;
    }
    if (!needToBuildPurifyingWell) return;
    // A permit is held until a well is needed, then spent whether or not a spot is found.
    canBuild_ = false;
    if (bot->botBuild) bot->botBuild->BuildPurifyingWell();
    Log::Debug("BotPollution Woops, we need to build a purifying well");
}
