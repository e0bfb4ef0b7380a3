#pragma once

#include "platform/rooms.h"
#include "platform/skeleton.h"
#include "platform/ui.h"

// The lobby's connection to the room service: it connects, enters the lobby, keeps the room list and hands over to
// the matchmaking that asked.
class NetworkController : public RoomCallbacks {
public:
    static constexpr Singleton<NetworkController> networkController{};

    Ref<Label> netStatusTxt;
    Ref<Label> srvCountry;
    bool isConnectedToNet = false;
    bool isDisconnected = false;  // never cleared while the scene lives
    Ref<Skeleton> skelanim;
    std::string currentAnimation;
    std::string networkRegion;
    bool connectionSuccess = false;  // the service was reached
    bool playerWantToPlay = false;
    Ref<GameObject> JoinRoomObject;

    void StartToConnect(GameObject& JoinRoomObject_i);
    void AnimationControl(const std::string& animation, bool loop, float speedScale);

private:
    void Awake() override { networkController.Set(this); }
    void OnConnectedToMaster() override;
    void OnDisconnected(Rooms::DisconnectCause cause) override;
    void OnJoinedLobby() override;
    void OnRoomListUpdate(const std::vector<Rooms::RoomInfo>& rooms) override;
    void HandOver();
};
