/*
 * Answers reads from the configuration or the store, and applies a player's commit with one
 * verdict for each write. Writes are judged and stored in order, so a later one is checked against
 * what the earlier ones left. Incomplete board rows are then dropped, and the whole commit is
 * undone if it makes the player's node too large.
 */
#include "backend/data_tree.h"

#include "wire/bounds.h"
#include "wire/data_json.h"

namespace backend {

namespace {

// Undoes a commit that would make the player's node too large.
class Oversized : public std::runtime_error {
    using runtime_error::runtime_error;
};

DataNode Stamped(DataNode node, std::int64_t now) {
    if (std::holds_alternative<DataNode::ServerTime>(node.value)) return {now};
    if (auto* entries = std::get_if<DataNode::Entries>(&node.value)) {
        for (auto& [key, child] : *entries) child = Stamped(std::move(child), now);
    }
    return node;
}

}  // namespace

// The path must hold at least one key; ObjectionToRead refuses an empty one.
DataNode DataTree::Read(const DataPath& path) const {
    if (path[0] == kVersionKey) return path.size() == 1 ? DataNode(config_.version) : DataNode();
    if (path[0] == kNewsKey) return config_.news.At(std::span(path).subspan(1));
    if (path.size() == 1) return store_.LoadCollection(path[0]);
    return store_.Load(path[0], path[1]).At(std::span(path).subspan(2));
}

wire::Committed DataTree::Apply(const wire::Player& player, const wire::Commit& commit, std::int64_t now) {
    const AccessRules rules = RulesFor(player);
    std::vector<std::string> refusals;
    // The outer transaction ties the sequence number to the writes. The inner one can be undone
    // alone, so an oversized commit still has its number recorded and counts as repeated if it
    // comes again.
    store_.Transact([&] {
        const auto last = store_.LastSequence(player.userId, commit.writer);
        // After a last number of 7, a commit numbered 7 or lower stores none of its writes again,
        // and 8 is new.
        const bool repeated = commit.sequence <= last;
        try {
            store_.Transact([&] {
                const std::size_t before = SizeOfNode(player.userId);
                for (const wire::Write& write : commit.writes) {
                    refusals.push_back(rules.ObjectionTo(write));
                    if (!repeated && refusals.back().empty()) Put(write.path, Stamped(write.value, now));
                }
                DropPartialRows(commit.writes, refusals);
                // A node already over the limit may still be changed as long as it does not grow,
                // so a player can shrink it step by step.
                if (const std::size_t after = SizeOfNode(player.userId);
                    after > wire::kLargestOwnNode && after > before) {
                    throw Oversized("the player's node would hold more than " +
                                    std::to_string(wire::kLargestOwnNode >> 10) + " KiB");
                }
            });
        } catch (const Oversized& refusal) {
            // Nothing of the commit was kept, so this refusal replaces the verdicts gathered so
            // far for all its writes.
            refusals.assign(commit.writes.size(), refusal.what());
        }
        if (!repeated) store_.SetLastSequence(player.userId, commit.writer, commit.sequence);
    });
    return {std::move(refusals)};
}

std::size_t DataTree::SizeOfNode(const std::string& userId) const {
    return ToJson(store_.Load(kUsersKey, userId)).size();
}

void DataTree::Plant(const std::string& userId, const DataNode& profile) {
    if (!store_.Load(kUsersKey, userId).Exists()) store_.Save(kUsersKey, userId, profile);
}

// Needs a path of two keys or more, which ObjectionTo ensures for the writes it lets pass.
void DataTree::Put(const DataPath& path, DataNode value) {
    DataNode document = store_.Load(path[0], path[1]);
    document.Set(std::span(path).subspan(2), std::move(value));
    store_.Save(path[0], path[1], document);
}

void DataTree::DropPartialRows(const std::vector<wire::Write>& writes, std::vector<std::string>& refusals) {
    for (std::size_t index = 0; index < writes.size(); ++index) {
        const DataPath& path = writes[index].path;
        const bool wroteField = refusals[index].empty() && path[0] != kUsersKey && path.size() > 2;
        // Checked after all the writes, since one commit may build a row field by field. If it
        // brings a new row's country and victories but no defeats, both writes are refused.
        if (!wroteField || AccessRules::IsWholeRow(store_.Load(path[0], path[1]))) continue;
        store_.Save(path[0], path[1], {});
        refusals[index] = "a new row needs all its fields";
    }
}

}  // namespace backend
