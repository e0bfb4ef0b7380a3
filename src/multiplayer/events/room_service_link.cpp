/*
 * Passes a battle's requests straight to the room service and keeps no state of its own, so roles
 * are looked up afresh at each call. Content, arguments and handlers arrive by value and are moved
 * on.
 */
#include "multiplayer/events/room_service_link.h"

#include <algorithm>

int RoomServiceLink::LocalActor() const {
    return Rooms::LocalPlayer().actorNumber;
}

// Zero stands for no master, as when the player list is empty. The base class's IsMasterClient
// rules out a local actor of 0 first, so two zeros do not count as a match.
int RoomServiceLink::MasterActor() const {
    const auto players = Rooms::Players();
    const auto master = std::ranges::find_if(players, &Rooms::Player::isMasterClient);
    return master == players.end() ? 0 : master->actorNumber;
}

bool RoomServiceLink::RaiseEvent(std::uint8_t code, NetValues content, Rooms::Receivers receivers,
                                 Rooms::Caching caching) {
    return Rooms::RaiseEvent(code, std::move(content), receivers, caching);
}

void RoomServiceLink::Listen(const Object* owner, Handler handler) {
    Rooms::OnEvent().Subscribe(owner, std::move(handler));
}

void RoomServiceLink::Rpc(NetView& view, const std::string& method, Rooms::Receivers receivers, bool buffered,
                          NetValues arguments) {
    view.Rpc(method, receivers, buffered, std::move(arguments));
}

void RoomServiceLink::OnRpc(NetView& view, const std::string& method, const Object* owner, NetView::Handler handler) {
    view.OnRpc(method, owner, std::move(handler));
}

GameObject* RoomServiceLink::Instantiate(const std::string& path, Vec2 position) {
    return Rooms::Instantiate(path, position);
}

void RoomServiceLink::Destroy(GameObject& object) {
    Rooms::Destroy(object);
}
