/*
 * Runs a clock from the last server stamp by adding unscaled frame time.
 */
#include "profile/virtual_time_stamp.h"

#include "profile/player_data.h"

void VirtualTimeStamp::SetBase(std::int64_t stamp) {
    timeStamp = baseTimeStamp = stamp;
    timeElapsed = 0;
}

Routine VirtualTimeStamp::GetTimeStamp() {
    const auto stamp = PlayerDATA::playerData->GetTimeStamp();
    co_await Until(stamp);
    if (!stamp.Failed()) SetBase(stamp.Result());
}

void VirtualTimeStamp::Update() {
    timeElapsed += Time::UnscaledDeltaTime();
    // The cast drops the fraction before the multiplication, so 2.9 seconds add 2000 milliseconds.
    timeStamp = baseTimeStamp + static_cast<std::int64_t>(timeElapsed) * 1000;
}
