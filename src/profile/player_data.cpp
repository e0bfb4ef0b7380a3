/*
 * Carries the profile's counters and the leaderboards to and from the database. Writes to a
 * player's node pass through one helper that checks the path's depth, and one table pairs node
 * names with fields for both storing and reading. Reads answer later: a counter's through a task,
 * a board's through a routine that hands the outcome to its panel.
 */
#include "profile/player_data.h"

#include <ranges>

#include "platform/device.h"
#include "platform/log.h"
#include "profile/account/authentificate.h"
#include "services/leaderboards/leaderboard_panel.h"

namespace {

constexpr std::size_t kDeepestPath = 3;

// A counter missing from this table would still be set by `Store`, but not written, and reading it
// would leave its field alone.
constexpr std::pair<std::string_view, int PlayerDATA::*> kCounters[] = {
    {"victoryNumb", &PlayerDATA::victoryNumb}, {"defeatNumb", &PlayerDATA::defeatNumb},
    {"soulQty", &PlayerDATA::soulQty},         {"seedQty", &PlayerDATA::seedQty},
    {"waterQty", &PlayerDATA::waterQty},       {"treeQty", &PlayerDATA::treeQty},
};

void WriteUnderUser(const std::string& userId, const std::string& path, DataNode::Value value) {
    DataPath keys;
    for (const auto key : std::views::split(path, '/')) keys.emplace_back(key.begin(), key.end());
    // An empty path would otherwise address the user's whole node. Paths that are empty or too
    // deep are dropped without a word to the caller: "a/b/c" is written, "a/b/c/d" is not.
    if (keys.empty() || keys.size() > kDeepestPath) return;
    keys.insert(keys.begin(), {"users", userId});
    Database::Write(keys, std::move(value));
}

}  // namespace

void PlayerDATA::Awake() {
    if (!playerData.KeepFirst(this)) Log::Error("PlayerData is destroyed");
}

void PlayerDATA::Start() {
    Device::KeepScreenAwake(true);
}

void PlayerDATA::UpdateDB(const std::string& userUniqueID_i, const std::string& path_i, int qty_i) {
    WriteUnderUser(userUniqueID_i, path_i, std::int64_t{qty_i});
}

void PlayerDATA::UpdateDBfloat(const std::string& userUniqueID_i, const std::string& path_i, float qty_i) {
    WriteUnderUser(userUniqueID_i, path_i, double{qty_i});
}

void PlayerDATA::UpdateDBBool(const std::string& userUniqueID_i, const std::string& path_i, ValueKind type,
                              const std::string& value_i) {
    // Any other pairing of kind and text writes nothing.
    if (type == ValueKind::boolean && (value_i == "true" || value_i == "false")) {
        WriteUnderUser(userUniqueID_i, path_i, value_i == "true");
    } else if (type == ValueKind::text && value_i == "timestamp") {
        WriteUnderUser(userUniqueID_i, path_i, DataNode::ServerTime{});
    }
}

void PlayerDATA::RemoveFromData(const std::string& userUniqueID_i, const std::string& path_i) {
    // The empty value removes the node.
    WriteUnderUser(userUniqueID_i, path_i, {});
}

void PlayerDATA::Store(int PlayerDATA::*counter, int value) {
    // The field changes at once, without waiting for the write or learning how it went.
    this->*counter = value;
    for (const auto& [name, field] : kCounters) {
        if (field == counter) UpdateDB(Authentificate::authentificate->userUniqueID, std::string(name), value);
    }
}

Task<int> PlayerDATA::RetrieveIntData(const std::string& userUniqueID_i, const std::string& dataType_i) {
    const Task<int> answer;
    // The strings and the task are captured by copy, because the method returns before the read is
    // answered and the caller's strings may be gone by then.
    Database::Read({"users", userUniqueID_i, dataType_i}).Then(this, [=, this](const Task<DataNode>& read) {
        if (read.Failed()) return answer.Fail(read.Error());
        const auto value = read.Result().AsInt();
        // A failure leaves the field at its earlier value.
        if (!value) return answer.Fail(dataType_i + " holds no number");
        // A number under a name outside the table still succeeds, but is only handed to the
        // caller.
        for (const auto& [name, field] : kCounters) {
            if (name == dataType_i) this->*field = *value;
        }
        answer.Succeed(*value);
    });
    return answer;
}

void PlayerDATA::UpdateLeaderboard(const std::string& leaderBoard_i, const std::string& userName_i, int score_i,
                                   int defeat_i) {
    Database::Write({leaderBoard_i, userName_i, "country"}, {Device::RegionName()});
    Database::Write({leaderBoard_i, userName_i, "victory"}, {std::int64_t{score_i}});
    Database::Write({leaderBoard_i, userName_i, "defeat"}, {std::int64_t{defeat_i}});
}

void PlayerDATA::RemoveFromLeaderboard(const std::string& leaderboard_i, const std::string& userName_i) {
    Database::Write({leaderboard_i, userName_i}, {});
}

Routine PlayerDATA::GetCurrentLeaderboard(std::string leaderBoard_i) {
    Log::Info("trying to get the leaderboard :", leaderBoard_i);
    const auto read = Database::Read({leaderBoard_i});
    co_await Until(read);
    // The board's key is also the name of its object in the scene. The lookup follows the wait,
    // since the panel may have come or gone during the read; without one the answer is dropped.
    const GameObject* object = FindByName(leaderBoard_i);
    auto* panel = object ? object->Find<LeaderboardPanel>() : nullptr;
    if (!panel) co_return;
    // Failure is told apart from absence, so that a failed read does not pass for a board with no
    // scores yet.
    if (Failed(read)) {
        panel->ReadFailed();
    } else if (read.Result().Exists()) {
        panel->UpdateLeaderboard(read.Result());
    } else {
        Log::Info("No leaderboard! Create a new one!");
        panel->SetFirstScore();
    }
}

bool PlayerDATA::Failed(const Task<DataNode>& read) {
    if (read.Failed()) Log::Warning("Failed to register task with", read.Error());
    return read.Failed();
}
