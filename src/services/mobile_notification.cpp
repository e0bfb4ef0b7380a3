/*
 * Schedules local reminders at times counted from now. Start clears the old ones, registers the
 * channel and schedules two reminders; the call to arms is the one whose identifier is kept, so
 * that each pause or resume can move it. The tree reminders are scheduled on request and use the
 * same channel.
 */
#include "services/mobile_notification.h"

#include "platform/device.h"

namespace {

constexpr double kHoursADay = 24;
constexpr double kMotherTreeDays = 3;
constexpr double kTreeReadyHours = 0.1;

// Gives an absolute time in Unix milliseconds: 0.1 hours is 360,000 ms, six minutes from now, and
// three days is 72 hours. Rounding avoids losing a millisecond to an inexact fraction.
std::int64_t InHours(double hours) {
    return Device::UnixMilliseconds() + std::llround(hours * 3600'000);
}

}  // namespace

void MobileNotification::Start() {
    Notifications::CancelAllDisplayed();
    // Clearing must come before the scheduling below, or it would take the new reminders away too.
    Notifications::CancelAllScheduled();
    Notifications::RegisterChannel({channelId, "Notifications Channel", "Reminder notifications", 3});
    identifier = Notifications::Schedule(CallToArms("Gather your troops and be ready for the war"), channelId);
    Notifications::Schedule(
        {"Mother tree needs you", "Mother tree is missing you, come back!", "", InHours(kMotherTreeDays * kHoursADay)},
        channelId);
    Device::OnPauseOrResume().Subscribe(this, &MobileNotification::OnPauseOrResume);
}

void MobileNotification::OnPauseOrResume() {
    const Notifications::Status status = Notifications::StatusOf(identifier);
    if (status == Notifications::Status::scheduled) {
        // The replacement counts its time anew, so with basicNotification at 1 the call comes 24
        // hours after the latest pause or resume, not after the start.
        Notifications::Replace(identifier, CallToArms("Gather your troops and be ready for the war!"), channelId);
    } else if (status == Notifications::Status::delivered) {
        Notifications::Cancel(identifier);
    }
}

Notifications::Notification MobileNotification::CallToArms(std::string text) const {
    return {"Unleash your wrath!", std::move(text), "default", InHours(basicNotification * kHoursADay)};
}

void MobileNotification::TreeIsReady() {
    Notifications::Schedule({"You have a tree!", "Your little bud became a nice tree!", "", InHours(kTreeReadyHours)},
                            channelId);
}

// The time is in hours and may be a fraction: 1.5 sets the reminder 90 minutes ahead.
void MobileNotification::TheTreeEvolution(const std::string& dTname_i, float evolTime) {
    Notifications::Schedule({dTname_i + "'s evolution complete",
                             "The evolution of your " + dTname_i + " is now complete!", "", InHours(evolTime)},
                            channelId);
}
