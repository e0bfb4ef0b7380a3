#pragma once

#include <functional>
#include <map>

#include "wire/data_node.h"

namespace backend {

// Who wants to hear of changes, and where in the tree.
class Listeners {
    struct Listener {
        DataPath path;
        std::function<void(const DataPath&)> onChange;
    };
    using ByTopic = std::multimap<DataPath, Listener>;

public:
    using Handle = ByTopic::iterator;

    Handle Add(const DataPath& path, std::function<void(const DataPath&)> onChange);
    void Remove(Handle handle) { byTopic_.erase(handle); }

    // Calls, once, each listener at, above or below one of these paths.
    void Announce(const std::vector<DataPath>& changed) const;

private:
    ByTopic byTopic_;
};

}  // namespace backend
