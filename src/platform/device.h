#pragma once

#include <cstdint>
#include <string>

#include "platform/date_time.h"
#include "platform/event.h"

enum class SystemLanguage { english, french, spanish, russian, korean, other };

// Facts about the machine that the game runs on, and the little that the game asks of it.
namespace Device {

SystemLanguage Language();
// The two capitals of the country: "FR".
std::string RegionName();
float Dpi();
std::string AppVersion();

// The device's clock, which its owner can set at will. Nothing else in the game reads the wall clock.
std::int64_t UnixMilliseconds();
DateTime Now();
// The system's own clock, for a program that runs no engine.
std::int64_t SystemMilliseconds();

void KeepScreenAwake(bool awake);
bool ScreenKeptAwake();

// Raised when the player turns to another window, and when they come back.
Event<>& OnPauseOrResume();

// Shows the page in the browser.
void OpenUrl(const std::string& url);

}  // namespace Device
