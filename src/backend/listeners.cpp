/*
 * Files each listener under the topic of its path, so that an announcement goes through only the
 * listeners whose topic holds a changed path.
 */
#include "backend/listeners.h"

#include <algorithm>

#include "backend/access_rules.h"

namespace backend {

namespace {

// A player's node, or a whole board.
DataPath TopicOf(const DataPath& path) {
    // A path under kUsersKey needs at least two keys here, another path at least one.
    return {path.begin(), path.begin() + (path[0] == kUsersKey ? 2 : 1)};
}

bool Overlap(const DataPath& one, const DataPath& other) {
    // Compares up to the shorter length only, so a/b overlaps a and a/b/c, but not a/d.
    return std::equal(one.begin(), one.begin() + std::min(one.size(), other.size()), other.begin());
}

}  // namespace

Listeners::Handle Listeners::Add(const DataPath& path, std::function<void(const DataPath&)> onChange) {
    return byTopic_.emplace(TopicOf(path), Listener{path, std::move(onChange)});
}

void Listeners::Announce(const std::vector<DataPath>& changed) const {
    // A set, so that two changes within one topic still call a listener once.
    std::set<DataPath> topics;
    for (const DataPath& path : changed) topics.insert(TopicOf(path));
    for (const DataPath& topic : topics) {
        for (auto [entry, end] = byTopic_.equal_range(topic); entry != end; ++entry) {
            const Listener& listener = entry->second;
            const auto concerns = [&](const DataPath& path) { return Overlap(path, listener.path); };
            if (std::ranges::any_of(changed, concerns)) listener.onChange(listener.path);
        }
    }
}

}  // namespace backend
