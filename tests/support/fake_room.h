#pragma once

#include <map>

#include "multiplayer/events/multi_spawn.h"

// A room of two seats that nobody else is in: it keeps what the local board raises and calls, and hands the board
// the events that the room would send back to it. What the other seat says, a test gives the board itself.
class FakeRoom : public RoomLink {
public:
    struct Raised {
        std::uint8_t code;
        NetValues content;
        Rooms::Receivers receivers;
        Rooms::Caching caching;
    };
    struct Call {
        const NetView* view;
        std::string method;
        NetValues arguments;
        Rooms::Receivers receivers;
        bool buffered;
    };

    int localActor = 1;
    int masterActor = 1;
    std::vector<Raised> raised;
    std::vector<Call> calls;

    int LocalActor() const override { return localActor; }
    int MasterActor() const override { return masterActor; }
    bool RaiseEvent(std::uint8_t code, NetValues content, Rooms::Receivers receivers, Rooms::Caching caching) override;
    void Listen(const Object*, Handler) override {}
    // A call to all runs here at once, as the service's does.
    void Rpc(NetView& view, const std::string& method, Rooms::Receivers receivers, bool buffered,
             NetValues arguments) override;
    void OnRpc(NetView& view, const std::string& method, const Object* owner, NetView::Handler handler) override;
    // Nothing is made over this room, and what is destroyed goes from the local board alone.
    GameObject* Instantiate(const std::string&, Vec2) override { return nullptr; }
    void Destroy(GameObject& object) override { ::Destroy(object); }

    // What the room would do with another's call on that view.
    void Hear(const NetView& view, const std::string& method, const NetValues& arguments, int sender);
    // The raised events of that code, in order.
    std::vector<Raised> Of(std::uint8_t code) const;
    // Gives the board the events it raised since the last time that the room returns to it: those to all, and those
    // to the master client when it is the master. Their answers too, until there are none.
    void Echo(MultiSpawn& board);

private:
    std::size_t echoed_ = 0;
    std::map<std::pair<const NetView*, std::string>, NetView::Handler> handlers_;
};

// An event of the other seat's, or of whoever `sender` is.
Rooms::EventData From(int sender, std::uint8_t code, NetValues content);
