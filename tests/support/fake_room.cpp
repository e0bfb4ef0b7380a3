/*
 * Stands in for a room by recording what the local board raises and calls. Calls to all run their
 * handler at once, while raised events wait until a test asks for them with Echo.
 */
#include "support/fake_room.h"

#include <algorithm>

bool FakeRoom::RaiseEvent(std::uint8_t code, NetValues content, Rooms::Receivers receivers, Rooms::Caching caching) {
    raised.push_back({code, std::move(content), receivers, caching});
    return true;
}

void FakeRoom::Rpc(NetView& view, const std::string& method, Rooms::Receivers receivers, bool buffered,
                   NetValues arguments) {
    calls.push_back({&view, method, arguments, receivers, buffered});
    if (receivers == Rooms::Receivers::all) Hear(view, method, arguments, localActor);
}

// A call for which no handler is registered on that view and method is dropped.
void FakeRoom::Hear(const NetView& view, const std::string& method, const NetValues& arguments, int sender) {
    const auto handler = handlers_.find({&view, method});
    if (handler != handlers_.end())
        handler->second(arguments, Rooms::Player{.actorNumber = sender, .isLocal = sender == localActor});
}

void FakeRoom::OnRpc(NetView& view, const std::string& method, const Object*, NetView::Handler handler) {
    handlers_[{&view, method}] = std::move(handler);
}

std::vector<FakeRoom::Raised> FakeRoom::Of(std::uint8_t code) const {
    std::vector<Raised> found;
    std::ranges::copy_if(raised, std::back_inserter(found), [code](const Raised& event) { return event.code == code; });
    return found;
}

void FakeRoom::Echo(MultiSpawn& board) {
    // The size is read again each turn, because the board may raise further events while it
    // handles one; those are returned in the same call.
    for (; echoed_ < raised.size(); ++echoed_) {
        // A copy, since an event raised meanwhile can move the vector's elements.
        const Raised event = raised[echoed_];
        const bool comesBack = event.caching != Rooms::Caching::removeFromRoomCache &&
                               (event.receivers == Rooms::Receivers::all ||
                                (event.receivers == Rooms::Receivers::masterClient && localActor == masterActor));
        if (comesBack) board.OnNetEvent({event.code, event.content, localActor, localActor == masterActor});
    }
}

Rooms::EventData From(int sender, std::uint8_t code, NetValues content) {
    return {code, std::move(content), sender};
}
