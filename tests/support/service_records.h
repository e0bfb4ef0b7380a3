#pragma once

#include <map>

#include "services/platform_achievement.h"
#include "support/game.h"

// The analytics that a backend has kept, counted as an operator would: by name, and by name and parameter.
struct StoredEvents {
    explicit StoredEvents(const SharedBackend& backend);

    int Named(const std::string& name) const;
    // `event` is the name, a space and the parameter's JSON.
    int With(const std::string& event) const;

    std::map<std::string, int> named;
    std::map<std::string, int> withParameters;
};

// Whether the platform holds the player's achievement unlocked. Throws `DriverError` when it does not answer.
bool Unlocked(Driver& game, PlatformAchievement achievement);
