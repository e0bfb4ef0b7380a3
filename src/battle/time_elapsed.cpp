/*
 * Advances the battle clock every frame and derives from it the label, the fill and the current
 * stage. Stage 1 begins with less than two minutes left and stage 2 with less than one. Each
 * change of stage unfolds a banner, which a routine folds again.
 */
#include "battle/time_elapsed.h"

#include "frontend/audio/audio_manager.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/text_format.h"
#include "platform/tween.h"

namespace {

constexpr float kCountdownSeconds = 240;
constexpr float kMinute = 60;
constexpr float kBannerSeconds = 2.3f;
constexpr float kUnfoldSeconds = 0.5f;

}  // namespace

std::string TimeElapsed::tempTimer() const {
    // This is the time gone by, while the label shows the time left.
    return ClockText(timer);
}

void TimeElapsed::Update() {
    timer += Time::DeltaTime();
    const float left = std::max(kCountdownSeconds - timer, 0.f);
    // The label is rewritten only when the whole second changes; secondsShown_ starts at -1 so
    // that the first frame writes it too.
    if (std::exchange(secondsShown_, static_cast<int>(left)) != static_cast<int>(left)) timeTxt->text = ClockText(left);
    powerImgFill->fillAmount = left / kCountdownSeconds;
    // Each comparison that holds adds one: 90 seconds left gives 1 + 1 + 0, the third sprite.
    powerImgFill->sprite = spriteStage[(left < 3 * kMinute) + (left < 2 * kMinute) + (left < kMinute)];
    if (left < kMinute) {
        Enter(GameStage::stage2, "superSpeed_id");
    } else if (left > kMinute && left < 2 * kMinute) {
        Enter(GameStage::stage1, "superLife_id");
    }
}

void TimeElapsed::Enter(GameStage stage, const char* nameKey) {
    // Update calls this every frame, and the exchange lets only a change through. Never pass
    // stage0, whose icon index would be -1.
    if (std::exchange(currentGameStage, stage) != stage)
        DisplayNewStage(powerIconStage[static_cast<int>(stage) - 1], TextLocaliserUI::TranslateDynamically(nameKey));
}

void TimeElapsed::DisplayNewStage(Sprite powerIconStage_i, std::string powerName_i) {
    powerIconImg->sprite = powerIconStage_i;
    powerTxt->text = std::move(powerName_i);
    Tween::Scale(gameStage, Axis::x, 1, kUnfoldSeconds);
    AudioManager::audioManager->PlayThisAudioClip(stageSound, 1);
    StartRoutine(wait());
}

Routine TimeElapsed::wait() {
    // The wait includes the unfolding, so the banner stands fully open for about 1.8 seconds.
    co_await Seconds(kBannerSeconds);
    HideStage();
}

void TimeElapsed::HideStage() {
    Tween::Scale(gameStage, Axis::x, 0, kUnfoldSeconds);
}
