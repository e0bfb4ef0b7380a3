/*
 * Moves each live tween on by the frame's time and shows its eased fraction. A null target is the
 * one sign that a tween is over, whether it completed, was killed or lost its object, and such
 * tweens are swept out after the pass.
 */
#include "platform/engine/animation/tween_runner.h"

#include "platform/game_time.h"

namespace {

void AdvanceOne(TweenState& tween) {
    tween.elapsed += Time::DeltaTime();
    const double played = tween.elapsed - tween.delay;
    if (played < 0) return;

    const bool instant = tween.seconds <= 0;
    const bool over = instant || (tween.loops != Tween::kForever && played >= double{tween.seconds} * tween.loops);
    // With 2 seconds a round and 3 loops, 5 seconds played give round 2 and time 0.5. Once over,
    // it is the last round at time 1, so two loops back and forth end at fraction 0.
    const double round = over ? std::max(tween.loops, 1) - 1 : std::floor(played / tween.seconds);
    const float time = over ? 1 : static_cast<float>(played / tween.seconds - round);
    const bool returning = tween.looping == Looping::backAndForth && std::fmod(round, 2) == 1;
    tween.show(Eased(tween.ease, returning ? 1 - time : time));

    // Showing may itself have killed the tween or destroyed its target, and then there is no
    // completion to report.
    if (!over || !tween.target) return;
    // Cleared before the callback, which thus sees the tween as ended.
    tween.target = nullptr;
    if (const auto callback = std::exchange(tween.onComplete, {})) callback();
}

}  // namespace

Tween TweenRunner::Start(const Object& target, float seconds, std::function<void(float)> show) {
    Tween handle;
    handle.state_ = tweens_.emplace_back(std::make_shared<TweenState>(TweenState{
        .target = &target, .seconds = seconds, .show = std::move(show), .firstFrame = Time::FrameCount() + 1}));
    return handle;
}

void TweenRunner::KillAll(const Object* target) {
    for (const auto& tween : tweens_) {
        if (tween->target == target) tween->target = nullptr;
    }
}

void TweenRunner::Advance() {
    const std::int64_t frame = Time::FrameCount();
    // By index, since a callback may start more.
    for (std::size_t index = 0; index < tweens_.size(); ++index) {
        // The state is held by pointer, so this reference survives the list growing during a
        // callback.
        TweenState& tween = *tweens_[index];
        if (tween.target && frame >= tween.firstFrame) AdvanceOne(tween);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->target; });
}
