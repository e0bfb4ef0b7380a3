/*
 * Draws the wait before the computer joins and stores it with the controller as a countdown value;
 * without a controller the draw is dropped.
 */
#include "opponent/bot_initializer.h"

#include "opponent/bot_chat_noir.h"
#include "platform/random.h"
#include "profile/levels/connect_config.h"

namespace {

constexpr int kFallbackMin = 5;
constexpr int kFallbackMax = 10;
constexpr int kTestWait = 20;

}  // namespace

void BotInitializer::Start() {
    minWait = ConnectConfig::connectConfig->minWait;
    maxWait = ConnectConfig::connectConfig->maxWait;
    // A `minWait` of 0 replaces both bounds, so the waits run from 5 to 9 and the countdown values
    // from 25 down to 21.
    if (minWait == 0) {
        minWait = kFallbackMin;
        maxWait = kFallbackMax;
    }
    Draw();
}

void BotInitializer::Test() {
    minWait = maxWait = kTestWait;
    Draw();
}

// A draw up to `maxWait` - 1; bounds that meet, or cross, give `minWait`.
void BotInitializer::Draw() {
    const int wait = maxWait > minWait ? Random::Int(minWait, maxWait - 1) : minWait;
    if (BotChatNoir::botChatNoir)
        BotChatNoir::botChatNoir->timeBeforeBotPlays = static_cast<float>(kWaitSeconds - wait);
}
