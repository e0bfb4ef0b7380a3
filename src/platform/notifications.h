#pragma once

#include <cstdint>
#include <string>

// Reminders for a player who is away. Their schedule is kept in the data folder, and `verdanquill --deliver-reminders`
// posts those that are due to the desktop.
namespace Notifications {

struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 2 and less are posted as of low urgency
};

struct Notification {
    std::string title;
    std::string text;
    std::string icon;           // "default" is the game's; empty is none
    std::int64_t fireTime = 0;  // on the device's clock, in milliseconds since the epoch
};

enum class Status { unknown, scheduled, delivered };

void RegisterChannel(const Channel& channel);
// Gives its id.
int Schedule(const Notification& notification, const std::string& channelId);
void Replace(int id, const Notification& notification, const std::string& channelId);
Status StatusOf(int id);

// A delivered one is also taken off the desktop.
void Cancel(int id);
void CancelAllDisplayed();
void CancelAllScheduled();

}  // namespace Notifications
