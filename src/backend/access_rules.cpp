/*
 * Decides whether one player may read a path or make a write, and returns the reason for a refusal
 * as text. ObjectionTo first checks the keys and the depth, then lets the player's own node pass,
 * and leaves board rows to ObjectionOnBoard. Some board rules compare with the rows in the store,
 * so an answer can depend on the writes stored before it.
 */
#include "backend/access_rules.h"

#include <algorithm>

#include "wire/codec.h"

namespace backend {

namespace {

constexpr int kRowsKept = 20;
constexpr std::size_t kRowFields = 3;
constexpr std::size_t kLongestCountry = 64;

// A node without children has depth 0, and {a: {b: 1}} has 2.
std::size_t Depth(const DataNode& node) {
    std::size_t depth = 0;
    for (const auto& [key, child] : node.Children()) depth = std::max(depth, 1 + Depth(child));
    return depth;
}

bool IsField(const std::string& key, const DataNode& field) {
    if (const auto* text = std::get_if<std::string>(&field.value)) {
        return key == "country" && text->size() <= kLongestCountry;
    }
    const auto* count = std::get_if<std::int64_t>(&field.value);
    return (key == "victory" || key == "defeat") && count && *count >= 0 && *count <= INT32_MAX;
}

// Lower is better: most victories, then fewest defeats, then the order in which the rows are delivered.
auto Standing(const std::string& name, const DataNode& row) {
    // Victories are negated so that the smaller tuple is the better row: 5 victories and 2 defeats
    // give (-5, 2), which comes before (-5, 3) and (-4, 0). The values are taken unchecked, so a
    // row must pass IsWholeRow first.
    return std::tuple(-row["victory"].AsLong().value(), row["defeat"].AsLong().value(), name);
}

}  // namespace

bool AccessRules::IsOwnNode(const DataPath& path) const {
    return path.size() >= 2 && path[0] == kUsersKey && path[1] == player_.userId;
}

std::string AccessRules::ObjectionToRead(const DataPath& path) const {
    const bool open =
        !path.empty() && (path[0] == kVersionKey || path[0] == kNewsKey || config_.boards.contains(path[0]));
    return open || IsOwnNode(path) ? "" : "a player reads only their own node, the version, the news and the boards";
}

std::string AccessRules::ObjectionTo(const wire::Write& write) const {
    const DataPath& path = write.path;
    if (std::ranges::any_of(path, &std::string::empty)) return "a key is empty";
    // The path's keys count too: a tree of depth 3 written at a path of 2 keys reaches level 5.
    if (path.size() + Depth(write.value) > wire::kDeepestNode) return "the tree does not go that deep";
    if (IsOwnNode(path)) return "";
    if (path.size() >= 2 && config_.boards.contains(path[0])) return ObjectionOnBoard(write);
    return "a player writes only their own node and board rows";
}

std::string AccessRules::ObjectionOnBoard(const wire::Write& write) const {
    const auto& [path, value] = write;
    const std::string& name = path[1];
    // Removal is judged before ownership, so any player may clear away a row that has dropped out
    // of the best, whoever it belongs to.
    if (path.size() == 2 && !value.Exists()) return IsAmongBest(path[0], name) ? "that row is among the best" : "";
    if (name != player_.name && !config_.computerNames.contains(name)) return "that row is another player's";
    const bool wellFormed = path.size() == 2 ? IsWholeRow(value) : path.size() == 3 && IsField(path[2], value);
    if (!wellFormed) return "a row holds a country and the counts of victories and defeats";
    if (name == player_.name) return "";
    // A single field is wrapped in a node of its own, so that one check serves both whole rows and
    // fields.
    return GrowsByBattles(path[0], name, path.size() == 2 ? value : DataNode(DataNode::Entries{{path[2], value}}))
               ? ""
               : "a computer's counts never fall, and rise only by the battles of a visit";
}

// Every player writes the computer's rows, with the results of the battles since the board was last read; so none may
// make a row fall, or jump over the rows of real players at once.
bool AccessRules::GrowsByBattles(const std::string& board, const std::string& name, const DataNode& counts) const {
    constexpr std::int64_t kMostBattlesAWrite = 100;
    const DataNode stored = store_.LoadCollection(board)[name];
    return std::ranges::all_of(counts.Children(), [&](const auto& field) {
        const auto& [key, count] = field;
        if (key != "victory" && key != "defeat") return true;
        // A missing count is 0, so a new row may start at 100 at most. From a stored 40, the
        // values 40 to 140 pass, while 39 and 141 do not.
        const std::int64_t rise = count.AsLong().value_or(0) - stored[key].AsLong().value_or(0);
        return rise >= 0 && rise <= kMostBattlesAWrite;
    });
}

bool AccessRules::IsWholeRow(const DataNode& row) {
    // Keys are unique and IsField knows just three, so three valid fields must be the country and
    // both counts.
    return row.Children().size() == kRowFields &&
           std::ranges::all_of(row.Children(), [](const auto& field) { return IsField(field.first, field.second); });
}

bool AccessRules::IsAmongBest(const std::string& board, const std::string& name) const {
    const DataNode rows = store_.LoadCollection(board);
    if (!IsWholeRow(rows[name])) return false;
    const auto standing = Standing(name, rows[name]);
    const auto better = [&](const auto& row) {
        return IsWholeRow(row.second) && Standing(row.first, row.second) < standing;
    };
    // With 19 better rows this one is the twentieth and stays; with 20 it may go.
    return std::ranges::count_if(rows.Children(), better) < kRowsKept;
}

}  // namespace backend
