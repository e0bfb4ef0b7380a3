#pragma once

#include "backend/backend_config.h"
#include "backend/store/store.h"

namespace backend {

inline constexpr auto kUsersKey = "users";
inline constexpr auto kVersionKey = "version";
inline constexpr auto kNewsKey = "news";  // from the configuration

// What one signed-in player may do with the tree. An objection is empty when there is none.
class AccessRules {
public:
    AccessRules(const BackendConfig& config, Store& store, const wire::Player& player)
        : config_(config), store_(store), player_(player) {}

    std::string ObjectionToRead(const DataPath& path) const;
    std::string ObjectionTo(const wire::Write& write) const;

    // A row is written field by field, so only the end of a commit shows whether it is whole.
    static bool IsWholeRow(const DataNode& row);

private:
    bool IsOwnNode(const DataPath& path) const;
    std::string ObjectionOnBoard(const wire::Write& write) const;
    bool IsAmongBest(const std::string& board, const std::string& name) const;
    bool GrowsByBattles(const std::string& board, const std::string& name, const DataNode& counts) const;

    const BackendConfig& config_;
    Store& store_;
    const wire::Player& player_;
};

}  // namespace backend
