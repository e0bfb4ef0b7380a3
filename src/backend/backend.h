#pragma once

#include <memory>

#include "backend/data_tree.h"
#include "backend/listeners.h"
#include "backend/rooms/room_service.h"
#include "backend/storage_lane.h"

namespace backend {

// What the sessions of one backend share. It and they belong to one thread, but for the store and the tree, which
// belong to the lane's.
struct Backend {
    using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch

    static std::int64_t SystemTime();

    const BackendConfig config;
    const std::unique_ptr<Store> store;
    const Clock now = SystemTime;
    const std::string region = "built-in";
    // For the operator: what went wrong on this side.
    const std::function<void(const std::string&)> report = [](const std::string&) {};

    DataTree tree{config, *store};
    Listeners listeners;
    RoomService rooms{region, now};
    std::unique_ptr<StorageLane> lane = MakeInlineLane();
};

}  // namespace backend
