/*
 * Carries events, remote calls and networked objects between this client and the others in its
 * room. What a player says is first put into wire form and then leaves through SayInRoom or Send;
 * a remote call also runs here at once, unless it is meant for a master client that is someone
 * else. Objects are built from templates found by path, and views_ maps view ids to views, which
 * is how calls and destructions find their target.
 */
#include <algorithm>

#include "platform/log.h"
#include "platform/online/net_values.h"
#include "platform/online/room_client.h"
#include "platform/scene.h"

namespace {

using Rooms::ClientState;

// Actor n numbers its objects from n * 1000 + 1. Ids below 1000 count as views of the scene
// itself, which the network destruction below leaves alone.
constexpr int kViewsPerActor = 1000;

}  // namespace

// --- Events and remote calls

bool RoomClient::RaiseEvent(std::uint8_t code, const NetValues& content, Rooms::Receivers receivers,
                            Rooms::Caching caching) {
    auto onWire = NetValuesOnWire::ToWire(content);
    if (!onWire) return false;
    return SayInRoom(wire::RaiseEvent{code, std::move(*onWire), static_cast<std::int64_t>(receivers),
                                      static_cast<std::int64_t>(caching)});
}

void RoomClient::Call(NetView& view, const std::string& method, Rooms::Receivers receivers, bool buffered,
                      NetValues arguments) {
    // Converted before anything runs, so that a call that cannot travel does not run here either.
    auto onWire = NetValuesOnWire::ToWire(arguments);
    if (!onWire) return Log::Warning("The remote call ", method, " has a value that cannot travel");
    if (receivers != Rooms::Receivers::masterClient || IsMaster()) Run(view, method, arguments, PlayerOf(LocalActor()));
    SayInRoom(
        wire::CallRemote{view.ViewId(), method, std::move(*onWire), static_cast<std::int64_t>(receivers), buffered});
}

void RoomClient::Run(NetView& view, const std::string& method, const NetValues& arguments,
                     const Rooms::Player& sender) {
    // Handlers whose owner is gone are dropped before the lookup, so that none of them is called.
    std::erase_if(view.handlers_, [](const NetView::Listening& listening) { return !listening.owner; });
    const auto found = std::ranges::find(view.handlers_, method, &NetView::Listening::method);
    if (found == view.handlers_.end()) {
        return Log::Warning("View ", view.ViewId(), " has no handler for the remote call ", method);
    }
    // A copy, because the handler may call OnRpc on this view, which erases from handlers_ and
    // would destroy the function while it runs.
    const NetView::Handler handler = found->handler;
    handler(arguments, sender);
}

// --- Objects

GameObject& RoomClient::Make(const Template& recipe, int viewId, int owner, Vec2 position, float rotation) {
    const Template withView{recipe.name, [this, recipe, viewId, owner](GameObject& object) {
                                NetView& view = object.Add<NetView>();
                                // Id, owner and entry in views_ are set before the recipe builds,
                                // so that the components it adds can already use the view.
                                view.viewId_ = viewId;
                                view.ownerActor_ = owner;
                                views_[viewId] = view;
                                recipe.build(object);
                            }};
    return ::Instantiate(withView, position, rotation);
}

GameObject* RoomClient::Instantiate(const std::string& path, Vec2 position, float rotation) {
    const auto recipe = templates_.find(path);
    const int viewId = FreeViewId();
    if (!room_ || state_ != ClientState::joined || recipe == templates_.end() || viewId == 0 ||
        recipe->second.scene != Scenes::Active().name) {
        Log::Warning("Nothing can be made over the network as ", path, " now");
        return nullptr;
    }
    GameObject& made = Make(recipe->second.recipe, viewId, LocalActor(), position, rotation);
    Send(wire::CreateObject{viewId, path, position.x, position.y, rotation});
    return &made;
}

void RoomClient::Destroy(GameObject& object) {
    const NetView* view = object.Find<NetView>();
    const bool mayDestroy = view && view->ViewId() >= kViewsPerActor && (view->IsMine() || IsMaster());
    if (!mayDestroy || state_ != ClientState::joined) {
        return Log::Warning("Only its owner or the master client destroys ", object.Name(), " over the network");
    }
    Send(wire::DestroyObject{view->ViewId()});
    ::Destroy(object);
}

int RoomClient::FreeViewId() const {
    const int first = LocalActor() * kViewsPerActor;
    // Actor 2 tries 2001 to 2999 and takes the lowest id without a view. With all 999 in use the
    // result is 0, on which Instantiate gives up.
    for (int viewId = first + 1; viewId < first + kViewsPerActor; ++viewId) {
        if (!Find(viewId)) return viewId;
    }
    return 0;
}

void RoomClient::AddSceneView(NetView& view, int viewId) {
    view.viewId_ = viewId;
    view.ownerActor_ = 0;
    views_[viewId] = view;
}

NetView* RoomClient::Find(int viewId) const {
    const auto found = views_.find(viewId);
    return found == views_.end() ? nullptr : found->second.Get();
}

void RoomClient::DestroyNetworkObjects() {
    // The loop only destroys and the entries go afterwards, so this function does not change the
    // map while walking it.
    for (auto& [viewId, view] : views_) {
        if (viewId >= kViewsPerActor && view) ::Destroy(view->gameObject());
    }
    std::erase_if(views_, [](const auto& entry) { return entry.first >= kViewsPerActor || !entry.second; });
}
