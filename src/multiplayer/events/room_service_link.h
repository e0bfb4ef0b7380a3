/*
 * Declares the link that answers a battle's requests from the room service; it adds no data
 * members, so what it reports comes from the service at each call.
 */
#pragma once

#include "multiplayer/events/room_link.h"

// The room service itself, for a battle played between two devices.
class RoomServiceLink : public RoomLink {
public:
    int LocalActor() const override;
    // 0 when no listed player is marked as master.
    int MasterActor() const override;
    bool RaiseEvent(std::uint8_t code, NetValues content, Rooms::Receivers receivers, Rooms::Caching caching) override;
    void Listen(const Object* owner, Handler handler) override;
    void Rpc(NetView& view, const std::string& method, Rooms::Receivers receivers, bool buffered,
             NetValues arguments) override;
    void OnRpc(NetView& view, const std::string& method, const Object* owner, NetView::Handler handler) override;
    GameObject* Instantiate(const std::string& path, Vec2 position) override;
    void Destroy(GameObject& object) override;
};
