#pragma once

#include <map>
#include <optional>

#include "platform/online/connection.h"
#include "platform/rooms.h"

// The game's seat at the room service, one per engine: the state of its client, the room it sits in, and the objects
// that the room's players know by id.
class RoomClient {
public:
    RoomClient();

    // --- Connection
    bool Connect(bool rejoin);
    void Disconnect();
    Rooms::ClientState State() const { return state_; }
    std::string Region() const { return region_; }
    void SetNickname(const std::string& nickname);
    std::string Nickname() const;
    Event<Rooms::ClientState, Rooms::ClientState> onStateChanged;

    // --- The lobby and the room
    bool JoinLobby();
    bool CreateRoom(const std::string& name, const Rooms::RoomOptions& options);
    bool JoinRoom(const std::string& name, bool rejoin);
    bool JoinRandomRoom(const std::vector<Rooms::Property>& expected);
    bool LeaveRoom(bool becomeInactive);
    struct Room {
        std::string name;
        wire::RoomSettings settings;
        std::vector<wire::Actor> actors;  // in actor-number order
        int localActor = 0;
        int masterActor = 0;
        std::string scene;
    };
    const std::optional<Room>& CurrentRoom() const { return room_; }
    std::vector<Rooms::Player> Players() const;
    Rooms::Player PlayerOf(int actor) const;
    int LocalActor() const { return room_ ? room_->localActor : 0; }
    bool IsMaster() const { return room_ && room_->localActor == room_->masterActor; }
    void SetRoomOpen(bool open);

    bool autoSyncScene = false;
    void LoadLevel(const std::string& scene);

    // --- What the players say
    bool RaiseEvent(std::uint8_t code, const NetValues& content, Rooms::Receivers receivers, Rooms::Caching caching);
    Event<const Rooms::EventData&> onEvent;
    void Call(NetView& view, const std::string& method, Rooms::Receivers receivers, bool buffered, NetValues arguments);

    // --- The objects
    // For the scene that is being built or runs now.
    void RegisterTemplate(const std::string& path, Template recipe);
    GameObject* Instantiate(const std::string& path, Vec2 position, float rotation);
    void Destroy(GameObject& object);
    void AddSceneView(NetView& view, int viewId);
    NetView* Find(int viewId) const;

private:
    enum class Stream { none, opening, open };

    // The stream of this link.
    void Open();
    void TakeStreamAnswer(const wire::Answer& answer);
    void Welcomed();
    void Take(const wire::RoomNews& news);
    void Take(const wire::Welcome&) {}
    void Take(const wire::RoomList& list);
    void Take(const wire::ActorEntered& entered);
    void Take(const wire::ActorLeft& left);
    void Take(const wire::MasterSwitched& switched);
    void Take(const wire::EventNews& event);
    void Take(const wire::RemoteCallNews& call);
    void Take(const wire::ObjectCreated& created);
    void Take(const wire::ObjectDestroyed& destroyed);
    void Take(const wire::RoomChanged& changed);
    void Take(const wire::RoomClosed& closed);
    void ReleaseHeld();
    // While a scene of the room loads, and while a creation finds no template for the scene that runs now, the news
    // wait, in their order: the other player may be a scene ahead.
    bool MustWait(const wire::RoomNews& news) const;

    // Requests, answered on the link of the stream.
    void Send(wire::Ask ask, std::function<void(const wire::Answer&)> onAnswer = {});
    // An event or a call: kept until the room has answered it, and said again after a rejoin if the link went first.
    // False when there is no room to say it in, nor one to go back to.
    bool SayInRoom(wire::Ask ask);
    bool Join(wire::Ask ask, Rooms::ClientState from);
    void TakeJoinAnswer(const wire::Answer& answer, const wire::Ask& ask, Rooms::ClientState from);
    void Entered(const wire::RoomState& state, bool created);
    void Left();

    void Lose(Rooms::DisconnectCause cause);
    void SetState(Rooms::ClientState state);
    void DestroyNetworkObjects();
    GameObject& Make(const Template& recipe, int viewId, int owner, Vec2 position, float rotation);
    void Run(NetView& view, const std::string& method, const NetValues& arguments, const Rooms::Player& sender);
    void SyncScene(const std::string& scene);
    int FreeViewId() const;

    Connection& connection_;
    Object listener_;  // owns the subscription to scene loads
    Rooms::ClientState state_ = Rooms::ClientState::disconnected;
    Stream stream_ = Stream::none;
    int streamRun_ = 0;  // tells the answers of a stream that was given up from those of the present one
    bool rejoinWanted_ = false;
    std::string lostRoom_;  // the room that the link was lost in
    std::string region_;
    std::optional<std::string> nickname_;
    std::optional<Room> room_;
    std::optional<std::vector<Rooms::RoomInfo>> listBeforeLobby_;
    std::map<int, Ref<NetView>> views_;
    struct SceneTemplate {
        Template recipe;
        std::string scene;
    };
    std::map<std::string, SceneTemplate> templates_;
    bool loading_ = false;  // the news wait while a scene of the room loads
    std::vector<wire::RoomNews> held_;
    struct Unheard {
        std::int64_t serial;
        wire::Ask ask;
    };
    std::vector<Unheard> unheard_;  // in the order said
    std::string unheardRoom_;
    std::int64_t lastSaid_ = 0;
    double holdingSince_ = 0;  // unscaled seconds
};
