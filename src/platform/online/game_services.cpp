/*
 * Passes the game's calls on: proof and name to `Account`, reports and lists to `Connection` as
 * tasks, and requests for a screen to per-engine events. `User` and `ServerCode` read what an
 * accepted proof left in `Account`, so they have nothing to tell before `Authenticate` first
 * succeeds.
 */
#include "platform/game_services.h"

#include "platform/online/account.h"
#include "platform/online/connection.h"
#include "platform/per_engine.h"

namespace {

struct Screens {
    Event<> onShowAchievements;
    Event<const std::string&> onShowLeaderboard;
};

Task<> Report(wire::Ask report) {
    // `Ask` types its task by what the converter returns, so `std::monostate` is what makes this a
    // `Task<>`. The call is patient: after a lost link the same report is sent again.
    return PerEngine<Connection>().Ask<wire::Done>(std::move(report), [](wire::Done) { return std::monostate(); });
}

}  // namespace

void GamePlatform::Activate(Configuration configuration) {
    // `Account` reads this when the proof's answer arrives; asking for a server code later does
    // not bring back one already cleared.
    PerEngine<Account>().configuration = configuration;
}

Task<> GamePlatform::Authenticate() {
    return PerEngine<Account>().Authenticate();
}

GamePlatform::LocalUser GamePlatform::User() {
    const wire::Player& player = PerEngine<Account>().proven.player;
    return {player.name, player.userId, "icons/profile"};
}

std::string GamePlatform::ServerCode() {
    return PerEngine<Account>().proven.code;
}

Task<> GamePlatform::ReportProgress(const std::string& achievementId, double percent) {
    return Report(wire::ReportProgress{achievementId, percent});
}

Task<> GamePlatform::ReportScore(const std::string& leaderboardId, std::int64_t score) {
    return Report(wire::ReportScore{leaderboardId, score});
}

void GamePlatform::ShowAchievements() {
    OnShowAchievements().Raise();
}

void GamePlatform::ShowLeaderboard(const std::string& leaderboardId) {
    OnShowLeaderboard().Raise(leaderboardId);
}

bool GamePlatform::NameWanted() {
    // While this holds, the task from `Authenticate` stays open; a name that `GiveName` accepts
    // clears it.
    return PerEngine<Account>().nameWanted;
}

bool GamePlatform::GiveName(const std::string& name) {
    return PerEngine<Account>().GiveName(name);
}

Event<>& GamePlatform::OnShowAchievements() {
    return PerEngine<Screens>().onShowAchievements;
}

Event<const std::string&>& GamePlatform::OnShowLeaderboard() {
    return PerEngine<Screens>().onShowLeaderboard;
}

Task<std::vector<std::string>> GamePlatform::LoadUnlockedAchievements() {
    return PerEngine<Connection>().Ask<wire::Unlocked>(
        wire::LoadUnlocked{}, [](const wire::Unlocked& unlocked) { return unlocked.achievements; });
}

Task<std::vector<GamePlatform::Score>> GamePlatform::LoadScores(const std::string& leaderboardId) {
    return PerEngine<Connection>().Ask<wire::Scores>(wire::LoadScores{leaderboardId}, [](const wire::Scores& rows) {
        std::vector<Score> scores;
        for (const auto& row : rows) scores.push_back({static_cast<int>(row.rank), row.name, row.value, row.mine});
        return scores;
    });
}
