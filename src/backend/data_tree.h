#pragma once

#include "backend/access_rules.h"

namespace backend {

// The database as one tree, over the store's documents: the first two keys of a path name a document.
class DataTree {
public:
    DataTree(const BackendConfig& config, Store& store) : config_(config), store_(store) {}

    AccessRules RulesFor(const wire::Player& player) const { return {config_, store_, player}; }

    // `path` is one that the rules let somebody read.
    DataNode Read(const DataPath& path) const;
    // Applies the writes that the rules allow, together, unless this commit has been applied before; none, when they
    // would make the player's node too large. They are on disk when it returns.
    wire::Committed Apply(const wire::Player& player, const wire::Commit& commit, std::int64_t now);
    // Fills the player's node, unless it holds something.
    void Plant(const std::string& userId, const DataNode& profile);

private:
    void Put(const DataPath& path, DataNode value);
    // In bytes, as the store keeps it.
    std::size_t SizeOfNode(const std::string& userId) const;
    void DropPartialRows(const std::vector<wire::Write>& writes, std::vector<std::string>& refusals);

    const BackendConfig& config_;
    Store& store_;
};

}  // namespace backend
