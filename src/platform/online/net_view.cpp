/*
 * The game's side of a networked view, which hands its work to the engine's RoomClient and itself
 * keeps only its id, owner and handlers.
 */
#include <algorithm>

#include "platform/online/room_client.h"
#include "platform/per_engine.h"
#include "platform/rooms.h"

void NetView::SetSceneViewId(int viewId) {
    PerEngine<RoomClient>().AddSceneView(*this, viewId);
}

bool NetView::IsMine() const {
    const RoomClient& client = PerEngine<RoomClient>();
    // Owner 0 marks a scene view, which belongs to whoever is master client now, so the answer can
    // change during a game.
    return ownerActor_ == 0 ? client.IsMaster() : ownerActor_ == client.LocalActor();
}

void NetView::Rpc(const std::string& method, Rooms::Receivers receivers, bool buffered, NetValues arguments) {
    PerEngine<RoomClient>().Call(*this, method, receivers, buffered, std::move(arguments));
}

void NetView::OnRpc(const std::string& method, const Object* owner, Handler handler) {
    // One handler to a method: a later registration replaces the earlier one, whoever owned it.
    std::erase_if(handlers_, [&](const Listening& listening) { return listening.method == method; });
    handlers_.push_back({method, owner, std::move(handler)});
}

NetView* NetView::Find(int viewId) {
    return PerEngine<RoomClient>().Find(viewId);
}
