/*
 * Keeps the player's link to the room service and turns its answers and news into the game's room
 * state and callbacks. One stream brings the news, while requests go out as separate calls whose
 * answers count only if the stream and the state are still those they were asked in. Connect leads
 * through the master state to a lobby or a room, and Entered fills room_, which most of the rest
 * reads. News that arrives while a scene loads waits in held_ and is released in order. After a
 * lost link, lostRoom_ names the seat to return to and unheard_ holds what was said without an
 * answer.
 */
#include "platform/online/room_client.h"

#include <algorithm>

#include "platform/game_time.h"
#include "platform/log.h"
#include "platform/online/account.h"
#include "platform/online/net_values.h"
#include "platform/per_engine.h"
#include "platform/scene.h"

namespace {

using BackendLink::Trouble;
using Rooms::ClientState;
using Rooms::DisconnectCause;
using Cause = wire::Refusal::Cause;

constexpr double kLongestTemplateWait = 10;  // seconds

// The game's names of the refusals' codes are the service's.
static_assert(Rooms::kNoMatchFound == wire::room_codes::kNoMatchFound &&
              Rooms::kGameFull == wire::room_codes::kGameFull && Rooms::kGameClosed == wire::room_codes::kGameClosed &&
              Rooms::kGameDoesNotExist == wire::room_codes::kGameDoesNotExist &&
              Rooms::kGameIdAlreadyExists == wire::room_codes::kGameIdAlreadyExists &&
              Rooms::kJoinFailedFoundActiveJoiner == wire::room_codes::kJoinFailedFoundActiveJoiner &&
              Rooms::kOperationNotAllowed == wire::room_codes::kOperationNotAllowed);

// Walks a list of references found beforehand and tests each one just before its call, because an
// earlier listener may have destroyed or stopped a later one.
template <class Call>
void Tell(Call call) {
    for (const Ref<RoomCallbacks>& listener : FindAllByType<RoomCallbacks>()) {
        if (listener && listener->Running()) call(*listener);
    }
}

std::vector<wire::Property> OnWire(const std::vector<Rooms::Property>& properties) {
    std::vector<wire::Property> onWire;
    for (const auto& [key, value] : properties) onWire.push_back({key, value});
    return onWire;
}

std::vector<Rooms::Property> Local(const std::vector<wire::Property>& properties) {
    std::vector<Rooms::Property> local;
    for (const auto& [key, value] : properties) local.push_back({key, value});
    return local;
}

// What a refusal of the room service's stream means, while it was opening or once it was open.
DisconnectCause CauseOf(const wire::Refusal& refusal, bool open, const Connection& connection) {
    // Any cause but unanswered means that the service itself spoke. An unanswered stream is judged
    // by the link: once open, silence gives clientTimeout and any other loss exception; while
    // opening, an unreachable backend gives exceptionOnConnect.
    if (refusal.cause != Cause::unanswered) return DisconnectCause::disconnectByServerLogic;
    if (open) return connection.LostToSilence() ? DisconnectCause::clientTimeout : DisconnectCause::exception;
    const bool outOfReach = connection.trouble == Trouble::unreachable || connection.trouble == Trouble::untrusted;
    return outOfReach ? DisconnectCause::exceptionOnConnect : DisconnectCause::invalidAuthentication;
}

// An empty text stands for "not refused", and the callers test for just that before they log.
std::string ReasonOf(const wire::Answer& answer) {
    if (const auto* refusal = std::get_if<wire::Refusal>(&answer)) return refusal->reason;
    if (const auto* refusal = std::get_if<wire::RoomRefusal>(&answer)) return refusal->message;
    return "";
}

}  // namespace

RoomClient::RoomClient() : connection_(PerEngine<Connection>()) {
    // The end of a scene load is what lets the held news through.
    Scenes::OnLoaded().Subscribe(&listener_, [this](const std::string&) {
        loading_ = false;
        ReleaseHeld();
    });
}

// --- Connection

bool RoomClient::Connect(bool rejoin) {
    // A rejoin needs the name of a lost room, which a disconnection asked for by the game clears.
    if (state_ != ClientState::disconnected || (rejoin && lostRoom_.empty())) return false;
    rejoinWanted_ = rejoin;
    SetState(ClientState::connectingToMaster);
    // A stream that is still opening needs nothing more: its welcome will find the state set above
    // and go on from there.
    if (stream_ == Stream::none) {
        Open();
    } else if (stream_ == Stream::open) {
        // The stream outlived a disconnection that the game asked for: the service is still listening.
        const int run = streamRun_;
        // Serves as a round trip as well as a renaming: whatever the answer, the client then
        // counts as connected.
        Send(wire::SetNickname{Nickname()}, [this, run](const wire::Answer&) {
            if (run == streamRun_ && state_ == ClientState::connectingToMaster) Welcomed();
        });
    }
    return true;
}

void RoomClient::Open() {
    stream_ = Stream::opening;
    // Each stream gets its own number. Callbacks keep the number they were made under, so a late
    // answer from an earlier stream is ignored.
    const int run = ++streamRun_;
    connection_.Place({.ask = wire::EnterRooms{Nickname()},
                       .onAnswer =
                           [this, run](const wire::Answer& answer) {
                               if (run == streamRun_) TakeStreamAnswer(answer);
                           },
                       .kind = Connection::Kind::stream});
}

void RoomClient::TakeStreamAnswer(const wire::Answer& answer) {
    if (const auto* refusal = std::get_if<wire::Refusal>(&answer)) {
        const bool wasOpen = stream_ == Stream::open;
        // Cleared before Lose, whose callbacks may call Connect at once: that opens a new stream
        // only if none is recorded. The old value is kept in wasOpen for the cause.
        stream_ = Stream::none;
        Log::Warning("The room service's stream ends: ", refusal->reason);
        if (state_ != ClientState::disconnected) Lose(CauseOf(*refusal, wasOpen, connection_));
        return;
    }
    const auto* news = std::get_if<wire::RoomNews>(&answer);
    if (!news) return;
    if (const auto* welcome = std::get_if<wire::Welcome>(news)) {
        stream_ = Stream::open;
        region_ = welcome->region;
        if (state_ == ClientState::connectingToMaster) Welcomed();
    } else if (state_ != ClientState::disconnected) {
        // Once something is held, later news queues behind it even if it could be handled now.
        // Otherwise a call to an object could overtake the object's creation.
        if (held_.empty() && !MustWait(*news)) return Take(*news);
        if (held_.empty()) holdingSince_ = Time::UnscaledSinceLaunch();
        held_.push_back(*news);
    }
}

void RoomClient::Welcomed() {
    // The state comes first, since Join accepts requests only from the master state or the lobby.
    SetState(ClientState::connectedToMaster);
    // A rejoin goes straight back to the lost room and skips OnConnectedToMaster, where a game
    // might start joining another one. The flag serves once.
    if (std::exchange(rejoinWanted_, false)) {
        JoinRoom(lostRoom_, true);
    } else {
        Tell([](RoomCallbacks& listener) { listener.OnConnectedToMaster(); });
    }
}

void RoomClient::Disconnect() {
    if (state_ == ClientState::disconnected) return;
    // A join on its way may still seat the player: the leave follows it on the link.
    if (room_ || state_ == ClientState::joining) Send(wire::LeaveRoom{true});
    // Both tests read the state, so they come before Lose changes it. The stream itself stays open
    // for a later Connect.
    if (state_ == ClientState::joinedLobby) Send(wire::LeaveLobby{});
    lostRoom_.clear();
    Lose(DisconnectCause::disconnectByClientLogic);
}

void RoomClient::Lose(DisconnectCause cause) {
    // Without a room the earlier name stays, so a rejoin that is cut off halfway can be tried
    // again.
    if (room_ && cause != DisconnectCause::disconnectByClientLogic) lostRoom_ = room_->name;
    DestroyNetworkObjects();
    rejoinWanted_ = false;
    listBeforeLobby_.reset();
    held_.clear();
    // Subscribers to onStateChanged see both steps, disconnecting and then disconnected.
    if (state_ != ClientState::disconnecting) SetState(ClientState::disconnecting);
    SetState(ClientState::disconnected);
    // The room is still there for the callbacks, which decide by it how to come back.
    Tell([cause](RoomCallbacks& listener) { listener.OnDisconnected(cause); });
    room_.reset();
}

void RoomClient::SetState(ClientState state) {
    // The new state is in place before the event goes out, so a subscriber that reads it or makes
    // a request sees the new one. Setting the same state again raises nothing.
    const ClientState old = std::exchange(state_, state);
    if (old != state) onStateChanged.Raise(old, state);
}

void RoomClient::SetNickname(const std::string& nickname) {
    nickname_ = nickname;
    // While disconnected nothing is sent, since both ways through Connect pass the current
    // nickname on.
    if (stream_ == Stream::open && state_ != ClientState::disconnected) Send(wire::SetNickname{nickname});
    if (room_) {
        // The player's own entry changes at once, so that PlayerOf gives the new name without
        // waiting for the service.
        for (wire::Actor& actor : room_->actors) {
            if (actor.number == room_->localActor) actor.nickname = nickname;
        }
    }
}

std::string RoomClient::Nickname() const {
    // Until the game sets a nickname, the account's player name stands in.
    return nickname_.value_or(PerEngine<Account>().proven.player.name);
}

// --- Requests

void RoomClient::Send(wire::Ask ask, std::function<void(const wire::Answer&)> onAnswer) {
    // A request without a handler of its own still gets one, so that a refusal shows in the log.
    if (!onAnswer) {
        onAnswer = [](const wire::Answer& answer) {
            if (const std::string reason = ReasonOf(answer); !reason.empty()) {
                Log::Warning("The room service refuses: ", reason);
            }
        };
    }
    connection_.Place({.ask = std::move(ask), .onAnswer = std::move(onAnswer), .kind = Connection::Kind::once});
}

bool RoomClient::JoinLobby() {
    if (state_ != ClientState::connectedToMaster) return false;
    SetState(ClientState::joiningLobby);
    const int run = streamRun_;
    Send(wire::JoinLobby{}, [this, run](const wire::Answer& answer) {
        // The player may have disconnected or the stream may have been replaced since the request;
        // such an answer must not change the state.
        if (run != streamRun_ || state_ != ClientState::joiningLobby) return;
        if (!std::holds_alternative<wire::Done>(answer)) {
            Log::Warning("The room service keeps the lobby shut: ", ReasonOf(answer));
            return SetState(ClientState::connectedToMaster);
        }
        SetState(ClientState::joinedLobby);
        Tell([](RoomCallbacks& listener) { listener.OnJoinedLobby(); });
        // A room list can overtake this answer. It was kept back so that listeners hear
        // OnJoinedLobby before their first list.
        if (const auto list = std::exchange(listBeforeLobby_, std::nullopt)) {
            Tell([&](RoomCallbacks& listener) { listener.OnRoomListUpdate(*list); });
        }
    });
    return true;
}

bool RoomClient::CreateRoom(const std::string& name, const Rooms::RoomOptions& options) {
    const wire::RoomSettings settings{.maxPlayers = options.maxPlayers,
                                      .visible = options.isVisible,
                                      .open = options.isOpen,
                                      .cleanupCacheOnLeave = options.cleanupCacheOnLeave,
                                      .playerTtlMs = options.playerTtlMs,
                                      .emptyRoomTtlMs = options.emptyRoomTtlMs,
                                      .properties = OnWire(options.properties)};
    // The current state goes along as the place to return to if the service refuses; Join is about
    // to overwrite it.
    return Join(wire::CreateRoom{name, settings}, state_);
}

bool RoomClient::JoinRoom(const std::string& name, bool rejoin) {
    return Join(wire::JoinRoom{name, rejoin}, state_);
}

bool RoomClient::JoinRandomRoom(const std::vector<Rooms::Property>& expected) {
    return Join(wire::JoinRandomRoom{OnWire(expected)}, state_);
}

bool RoomClient::Join(wire::Ask ask, ClientState from) {
    if (from != ClientState::connectedToMaster && from != ClientState::joinedLobby) return false;
    SetState(ClientState::joining);
    const int run = streamRun_;
    // The request is copied into the callback, because its type later decides which failure
    // callback is due.
    Send(ask, [this, run, ask, from](const wire::Answer& answer) {
        if (run == streamRun_ && state_ == ClientState::joining) TakeJoinAnswer(answer, ask, from);
    });
    return true;
}

void RoomClient::TakeJoinAnswer(const wire::Answer& answer, const wire::Ask& ask, ClientState from) {
    const bool creating = std::holds_alternative<wire::CreateRoom>(ask);
    if (const auto* state = std::get_if<wire::RoomState>(&answer)) return Entered(*state, creating);

    const auto* roomRefusal = std::get_if<wire::RoomRefusal>(&answer);
    // A refusal that is not the room service's own carries no room code, so the game gets
    // kOperationNotAllowed.
    const auto code = static_cast<std::int16_t>(roomRefusal ? roomRefusal->code : Rooms::kOperationNotAllowed);
    const std::string message = ReasonOf(answer);
    Log::Info("The room service does not seat the player: ", message);
    // Back to the lobby or the master state before the callbacks, so that a listener can answer a
    // failed random join with CreateRoom right away.
    SetState(from);
    if (creating) {
        Tell([&](RoomCallbacks& listener) { listener.OnCreateRoomFailed(code, message); });
    } else if (std::holds_alternative<wire::JoinRandomRoom>(ask)) {
        Tell([&](RoomCallbacks& listener) { listener.OnJoinRandomFailed(code, message); });
    } else {
        Tell([&](RoomCallbacks& listener) { listener.OnJoinRoomFailed(code, message); });
    }
}

void RoomClient::Entered(const wire::RoomState& state, bool created) {
    // Words kept for one room must not be repeated in another.
    if (state.name != unheardRoom_) unheard_.clear();
    room_ = Room{state.name,
                 state.settings,
                 state.actors,
                 static_cast<int>(state.localActor),
                 static_cast<int>(state.masterActor),
                 state.scene};
    // Players() lists the actors in this order, so it must hold here and after each arrival.
    std::ranges::sort(room_->actors, {}, &wire::Actor::number);
    lostRoom_.clear();
    listBeforeLobby_.reset();
    SetState(ClientState::joined);
    if (created) Tell([](RoomCallbacks& listener) { listener.OnCreatedRoom(); });
    Tell([](RoomCallbacks& listener) { listener.OnJoinedRoom(); });
    // Tested again, because a listener may have disconnected in OnJoinedRoom, which resets room_.
    if (room_ && autoSyncScene && !IsMaster()) SyncScene(room_->scene);
    // What was said into a link that went is said again, once the room has given back what it kept.
    for (const Unheard& said : std::exchange(unheard_, {})) SayInRoom(said.ask);
}

bool RoomClient::SayInRoom(wire::Ask ask) {
    const bool inRoom = room_ && state_ == ClientState::joined;
    // Out of the room with a seat to go back to, it waits for the rejoin.
    if (!inRoom && lostRoom_.empty()) return false;
    const std::int64_t serial = ++lastSaid_;
    // Recorded before it is sent, so that it is kept if the link goes before an answer. The serial
    // lets the answer remove just this entry.
    unheard_.push_back({serial, ask});
    unheardRoom_ = inRoom ? room_->name : lostRoom_;
    if (!inRoom) return true;
    Send(std::move(ask), [this, serial](const wire::Answer& answer) {
        const auto* refusal = std::get_if<wire::Refusal>(&answer);
        // Nobody answered, so the entry stays and Entered repeats it after a rejoin. Any real
        // answer, a refusal included, settles it.
        if (refusal && refusal->cause == wire::Refusal::Cause::unanswered) return;
        std::erase_if(unheard_, [serial](const Unheard& said) { return said.serial == serial; });
        if (const std::string reason = ReasonOf(answer); !reason.empty())
            Log::Warning("The room service refuses: ", reason);
    });
    return true;
}

bool RoomClient::LeaveRoom(bool becomeInactive) {
    if (state_ != ClientState::joined) return false;
    SetState(ClientState::leaving);
    const int run = streamRun_;
    // Whatever the service answers, the player ends up outside the room; a refusal is only logged.
    Send(wire::LeaveRoom{becomeInactive}, [this, run](const wire::Answer& answer) {
        if (run != streamRun_ || state_ != ClientState::leaving) return;
        if (const std::string reason = ReasonOf(answer); !reason.empty()) {
            Log::Warning("The room service refuses the leave, and the player goes anyway: ", reason);
        }
        Left();
    });
    return true;
}

void RoomClient::Left() {
    // Used both for a leave that was asked for and for a room that the service closes. Objects,
    // room and held news go before the callback, and the state already allows a new join when
    // OnLeftRoom is called.
    DestroyNetworkObjects();
    room_.reset();
    held_.clear();
    SetState(ClientState::connectedToMaster);
    Tell([](RoomCallbacks& listener) { listener.OnLeftRoom(); });
}

// --- The room

std::vector<Rooms::Player> RoomClient::Players() const {
    std::vector<Rooms::Player> players;
    if (!room_) return players;
    for (const wire::Actor& actor : room_->actors) players.push_back(PlayerOf(static_cast<int>(actor.number)));
    return players;
}

Rooms::Player RoomClient::PlayerOf(int actor) const {
    // Outside a room only the number is filled in. Inside one, an actor missing from the list
    // still gets the local and master flags, which depend on the number alone.
    Rooms::Player player{.actorNumber = actor};
    if (!room_) return player;
    const auto found = std::ranges::find(room_->actors, actor, &wire::Actor::number);
    if (found != room_->actors.end()) {
        player.nickname = found->nickname;
        player.userId = found->userId;
        player.isInactive = found->inactive;
    }
    player.isLocal = actor == room_->localActor;
    player.isMasterClient = actor == room_->masterActor;
    return player;
}

// Asking for what already holds says nothing to the service.
void RoomClient::SetRoomOpen(bool open) {
    if (!room_ || state_ != ClientState::joined || room_->settings.open == open) return;
    // The local copy changes without waiting for news of it, so a second identical request stops
    // at the test above.
    room_->settings.open = open;
    Send(wire::SetRoomOpen{open});
}

void RoomClient::LoadLevel(const std::string& scene) {
    // Only a master client with scene syncing on announces the scene; for anyone else the load
    // stays local.
    if (autoSyncScene && IsMaster() && state_ == ClientState::joined) {
        room_->scene = scene;
        Send(wire::LoadRoomScene{scene});
    }
    Scenes::Load(scene);
    // Set after Load, so that a Load that throws does not leave the news held for a scene that
    // will not come.
    loading_ = true;
}

void RoomClient::SyncScene(const std::string& scene) {
    // A scene that is already active is not loaded again, which would throw away its objects.
    if (scene.empty() || scene == Scenes::Active().name) return;
    try {
        LoadLevel(scene);
    } catch (const std::exception& error) {
        Log::Error("The room's scene cannot be loaded: ", error.what());
    }
}

void RoomClient::ReleaseHeld() {
    // Taking one item can start a new load: if the second of three held items changes the room's
    // scene, the third must wait again. So each is tested just before its turn, and the rest goes
    // back in order.
    auto held = std::exchange(held_, {});
    for (auto news = held.begin(); news != held.end(); ++news) {
        if (MustWait(*news)) {
            held_.insert(held_.end(), news, held.end());
            return;
        }
        Take(*news);
    }
}

bool RoomClient::MustWait(const wire::RoomNews& news) const {
    // During a load nothing is handled, since the objects it concerns would belong to the wrong
    // scene. Otherwise only a creation can have a reason to wait.
    if (loading_) return true;
    const auto* created = std::get_if<wire::ObjectCreated>(&news);
    if (!created) return false;
    const auto recipe = templates_.find(created->object.path);
    // Templates of earlier scenes stay in the map, so finding the path is not enough: it must have
    // been registered in the scene that is active now.
    const bool ready = recipe != templates_.end() && recipe->second.scene == Scenes::Active().name;
    // A path that no scene of this game ever registers would hold the room's news for good.
    return !ready && Time::UnscaledSinceLaunch() - holdingSince_ < kLongestTemplateWait;
}

// The creations that waited for it come once the scene's own objects have woken.
void RoomClient::RegisterTemplate(const std::string& path, Template recipe) {
    // Registering a path again replaces its template and scene, so several scenes can use the same
    // path in turn.
    templates_[path] = {std::move(recipe), Scenes::Active().name};
}

// --- News

void RoomClient::Take(const wire::RoomNews& news) {
    // Picks the overload for the kind of news held. A new kind needs an overload of its own, or it
    // could convert back to RoomNews and make this call itself.
    std::visit([this](const auto& item) { Take(item); }, news);
}

void RoomClient::Take(const wire::RoomList& list) {
    std::vector<Rooms::RoomInfo> rooms;
    for (const wire::ListedRoom& room : list.rooms) {
        rooms.push_back({room.name, static_cast<int>(room.players), static_cast<int>(room.maxPlayers), room.open,
                         Local(room.properties)});
    }
    // While the lobby is being joined only the latest list is kept, for the join's answer to
    // deliver. Outside both lobby states a list is dropped.
    if (state_ == ClientState::joiningLobby) {
        listBeforeLobby_ = std::move(rooms);
    } else if (state_ == ClientState::joinedLobby) {
        Tell([&](RoomCallbacks& listener) { listener.OnRoomListUpdate(rooms); });
    }
}

void RoomClient::Take(const wire::ActorEntered& entered) {
    if (!room_) return;
    auto& actors = room_->actors;
    // An actor who comes back, for example after being inactive, has an entry already; it is
    // replaced, so that no number appears twice.
    const auto found = std::ranges::find(actors, entered.actor.number, &wire::Actor::number);
    if (found != actors.end()) {
        *found = entered.actor;
    } else {
        actors.push_back(entered.actor);
    }
    std::ranges::sort(actors, {}, &wire::Actor::number);
    const Rooms::Player player = PlayerOf(static_cast<int>(entered.actor.number));
    Tell([&](RoomCallbacks& listener) { listener.OnPlayerEnteredRoom(player); });
}

void RoomClient::Take(const wire::ActorLeft& left) {
    if (!room_) return;
    auto& actors = room_->actors;
    const auto found = std::ranges::find(actors, left.number, &wire::Actor::number);
    if (found == actors.end()) return;
    found->inactive = left.inactive;
    // Taken before the entry is erased, because PlayerOf reads the name and user id from it. An
    // inactive player keeps the entry and so stays in Players().
    const Rooms::Player player = PlayerOf(static_cast<int>(left.number));
    if (!left.inactive) actors.erase(found);
    Tell([&](RoomCallbacks& listener) { listener.OnPlayerLeftRoom(player); });
}

void RoomClient::Take(const wire::MasterSwitched& switched) {
    if (!room_) return;
    // Set before PlayerOf, which compares against it to mark the player as master client.
    room_->masterActor = static_cast<int>(switched.number);
    const Rooms::Player master = PlayerOf(room_->masterActor);
    Tell([&](RoomCallbacks& listener) { listener.OnMasterClientSwitched(master); });
}

void RoomClient::Take(const wire::EventNews& event) {
    auto content = NetValuesOnWire::FromWire(event.content);
    // Checked before the cast to one byte, which would turn a code of 256 into 0 and raise a
    // different event.
    if (!content || event.code < 0 || event.code > 255) {
        return Log::Warning("An event from actor ", event.sender, " is out of range and is dropped");
    }
    onEvent.Raise(
        {static_cast<std::uint8_t>(event.code), std::move(*content), static_cast<int>(event.sender), event.fromMaster});
}

void RoomClient::Take(const wire::RemoteCallNews& call) {
    NetView* view = Find(static_cast<int>(call.viewId));
    const auto arguments = NetValuesOnWire::FromWire(call.arguments);
    // The view may have been destroyed while the call was on its way. Arguments out of range drop
    // the call as well, rather than run it with some missing.
    if (!view || !arguments) {
        return Log::Warning("The remote call ", call.method, " to view ", call.viewId, " finds no receiver");
    }
    Run(*view, call.method, *arguments, PlayerOf(static_cast<int>(call.sender)));
}

void RoomClient::Take(const wire::ObjectCreated& created) {
    const auto& object = created.object;
    const auto recipe = templates_.find(object.path);
    // A second object under the same id would take over the entry in views_, and the first could
    // no longer be found.
    if (Find(static_cast<int>(object.viewId))) return;
    if (recipe == templates_.end() || recipe->second.scene != Scenes::Active().name)
        return Log::Warning("No network template is registered as ", object.path, " in this scene");
    Make(recipe->second.recipe, static_cast<int>(object.viewId), static_cast<int>(created.owner),
         {static_cast<float>(object.x), static_cast<float>(object.y)}, static_cast<float>(object.rotation));
}

void RoomClient::Take(const wire::ObjectDestroyed& destroyed) {
    // An id without a view is ignored: the object may already have gone here.
    if (NetView* view = Find(static_cast<int>(destroyed.viewId))) ::Destroy(view->gameObject());
}

void RoomClient::Take(const wire::RoomChanged& changed) {
    if (!room_) return;
    room_->settings.open = changed.open;
    // Recorded even when scenes are not synced. The master client does not follow this news, since
    // the scene is its own to choose.
    room_->scene = changed.scene;
    if (autoSyncScene && !IsMaster()) SyncScene(changed.scene);
}

void RoomClient::Take(const wire::RoomClosed& closed) {
    if (!room_) return;
    Log::Info("The room service closes the room: ", closed.reason);
    // The stream stays open, so the player returns to the master state and hears OnLeftRoom rather
    // than OnDisconnected.
    Left();
}
