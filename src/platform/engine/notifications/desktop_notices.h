#pragma once

#include "platform/notifications.h"

// Gives the desktop's id for it. Throws when the desktop does not take it.
std::int64_t PostToDesktop(const Notifications::Notification& notification, const Notifications::Channel& channel);
void WithdrawFromDesktop(std::int64_t desktopId);
