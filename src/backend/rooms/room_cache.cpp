/*
 * Keeps what is to be replayed in one queue, in the order it was added, and beside it the owner of
 * each object in the queue by view id. Adding or removing an object changes both together;
 * otherwise calls would be accepted on an object that newcomers never get. The limit is not
 * enforced on adding, so the caller asks Full first.
 */
#include "backend/rooms/room_cache.h"

#include <algorithm>

#include "backend/rooms/room_rules.h"

namespace backend {

namespace {

std::int64_t SenderOf(const RoomCache::Item& item) {
    if (const auto* event = std::get_if<wire::EventNews>(&item)) return event->sender;
    if (const auto* call = std::get_if<wire::RemoteCallNews>(&item)) return call->sender;
    return std::get<wire::ObjectCreated>(item).owner;
}

// Of an object, or of the object a call is on.
std::int64_t ViewOf(const RoomCache::Item& item) {
    if (const auto* call = std::get_if<wire::RemoteCallNews>(&item)) return call->viewId;
    if (const auto* object = std::get_if<wire::ObjectCreated>(&item)) return object->object.viewId;
    return 0;
}

}  // namespace

bool RoomCache::Full() const {
    return items_.size() >= wire::kMostCachedItems;
}

void RoomCache::Add(Item item) {
    // Read before the item is moved into the queue. The object's entry in owners_ is what makes
    // its view id count as in use.
    if (const auto* object = std::get_if<wire::ObjectCreated>(&item)) owners_[object->object.viewId] = object->owner;
    items_.push_back(std::move(item));
}

void RoomCache::RemoveEvents(std::int64_t code, const wire::Values& content) {
    std::erase_if(items_, [&](const Item& item) {
        const auto* event = std::get_if<wire::EventNews>(&item);
        return event && event->code == code && event->content == content;
    });
}

std::vector<std::int64_t> RoomCache::RemoveActor(std::int64_t actor) {
    std::vector<std::int64_t> objects;
    // The map goes through its keys in ascending order, which leaves `objects` sorted, as the
    // binary search below needs.
    for (const auto& [viewId, owner] : owners_) {
        if (owner == actor) objects.push_back(viewId);
    }
    for (const std::int64_t viewId : objects) owners_.erase(viewId);
    std::erase_if(items_, [&](const Item& item) {
        // When actor 2 leaves with object 2001, actor 3's calls on 2001 go too. An event's view is
        // 0, which is no object's id, so events go by sender alone.
        return SenderOf(item) == actor || std::ranges::binary_search(objects, ViewOf(item));
    });
    return objects;
}

void RoomCache::RemoveObject(std::int64_t viewId) {
    owners_.erase(viewId);
    std::erase_if(items_, [&](const Item& item) { return ViewOf(item) == viewId; });
}

std::optional<std::int64_t> RoomCache::OwnerOf(std::int64_t viewId) const {
    const auto found = owners_.find(viewId);
    if (found == owners_.end()) return std::nullopt;
    return found->second;
}

}  // namespace backend
