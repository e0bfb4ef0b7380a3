#pragma once

#include <deque>
#include <map>
#include <optional>
#include <variant>

#include "wire/room_messages.h"

namespace backend {

// What a room keeps for whoever joins or rejoins later: cached events, buffered calls and the objects made over the
// network, in the order they were made.
class RoomCache {
public:
    using Item = std::variant<wire::EventNews, wire::RemoteCallNews, wire::ObjectCreated>;

    bool Full() const;
    void Add(Item item);

    // The events of that code whose content is equal, element by element.
    void RemoveEvents(std::int64_t code, const wire::Values& content);
    // Its events, calls and objects, and the calls on its objects. Gives the objects' view ids.
    std::vector<std::int64_t> RemoveActor(std::int64_t actor);
    // With the calls on it.
    void RemoveObject(std::int64_t viewId);

    // Of the object with that view id, if there is one.
    std::optional<std::int64_t> OwnerOf(std::int64_t viewId) const;
    const std::deque<Item>& Items() const { return items_; }

private:
    std::deque<Item> items_;
    std::map<std::int64_t, std::int64_t> owners_;  // by view id
};

}  // namespace backend
