#pragma once

#include <cstdint>
#include <vector>

#include "platform/task.h"

// The player's account on this device, with its achievements and scores.
namespace GamePlatform {

struct Configuration {
    bool requestServerCode = false;
};

struct LocalUser {
    std::string name;
    std::string id;
    std::string picture;  // the name of a sprite
};

void Activate(Configuration configuration);
// Proves the device's secret and, if so configured, earns a fresh server code. A first sign-in waits until it is given
// a display name. A call made while one is under way shares its task. Fails, never at once, when the backend is out of
// reach.
Task<> Authenticate();
LocalUser User();
std::string ServerCode();

// 100 unlocks it. The highest report stands.
Task<> ReportProgress(const std::string& achievementId, double percent);
// The best score stands.
Task<> ReportScore(const std::string& leaderboardId, std::int64_t score);

void ShowAchievements();
void ShowLeaderboard(const std::string& leaderboardId);

// The rest serves the platform's own screens, which the scenes draw in the game's look.

inline constexpr int kLongestName = 20;  // characters

bool NameWanted();
// Blanks at its ends are dropped. False, and still wanted, when nothing is left or it is too long.
bool GiveName(const std::string& name);

Event<>& OnShowAchievements();
Event<const std::string&>& OnShowLeaderboard();

// The ids of the player's unlocked achievements.
Task<std::vector<std::string>> LoadUnlockedAchievements();

struct Score {
    int rank;  // from 1
    std::string name;
    std::int64_t value;
    bool mine;
};
// The best twenty, then the player's own when it is not among them.
Task<std::vector<Score>> LoadScores(const std::string& leaderboardId);

}  // namespace GamePlatform
