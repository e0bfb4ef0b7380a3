#pragma once

#include "platform/rooms.h"

// What the battle asks of the room it is played in: its role, the events it raises and hears, the remote calls of its
// objects. The room service is one such link; a board that is checked on its own is given another.
class RoomLink {
public:
    using Handler = std::function<void(const Rooms::EventData&)>;

    virtual ~RoomLink() = default;

    virtual int LocalActor() const = 0;
    virtual int MasterActor() const = 0;
    // Out of the room nobody is.
    bool IsMasterClient() const { return LocalActor() != 0 && LocalActor() == MasterActor(); }

    virtual bool RaiseEvent(std::uint8_t code, NetValues content, Rooms::Receivers receivers,
                            Rooms::Caching caching) = 0;
    // Until `owner` goes.
    virtual void Listen(const Object* owner, Handler handler) = 0;

    virtual void Rpc(NetView& view, const std::string& method, Rooms::Receivers receivers, bool buffered,
                     NetValues arguments) = 0;
    virtual void OnRpc(NetView& view, const std::string& method, const Object* owner, NetView::Handler handler) = 0;

    // An object made on every board of the room, owned by the local player; null when none can be made now.
    virtual GameObject* Instantiate(const std::string& path, Vec2 position) = 0;
    // From every board, for good.
    virtual void Destroy(GameObject& object) = 0;
};
