#pragma once

#include "battle/player_info.h"
#include "platform/rooms.h"
#include "platform/ui.h"

// Matchmaking: joins an open room of the launch's mode, or makes one, and goes to the waiting room.
class JoinRoom : public RoomCallbacks {
public:
    // How often a refused room is tried again under another name before the button is given back.
    static constexpr int kCreationAttempts = 3;

    Ref<Button> battlePvPButton;
    Ref<GameObject> searchingAnimation;  // of the launch, hidden again when the button is given back
    std::string lvlToLoad;
    bool networkSuccess = false;
    bool playerHasJoinedRoom = false;
    bool noRoomFound = false;
    GroundType groundType = GroundType::full;

    void CheckIfConnected(const std::string& sceneName, GroundType groundType_i);
    void JoinARoom();
    void CreateARoom();

    // What a room of this mode lists, so that players meet only their own mode.
    static std::vector<Rooms::Property> ModeOf(GroundType groundType);

private:
    void OnJoinedRoom() override;
    void OnJoinRandomFailed(std::int16_t code, const std::string& message) override;
    void OnCreateRoomFailed(std::int16_t code, const std::string& message) override;
    void OnDisconnected(Rooms::DisconnectCause cause) override;
    void OnConnectedToMaster() override;
    void OnJoinedLobby() override;
    // The search is over without a room.
    void GiveButtonBack();
    bool Searching() const { return searching_ && !playerHasJoinedRoom; }

    int creationsRefused_ = 0;
    bool searching_ = false;  // from the press of a mode until a room or the button given back
    bool lostWhileSearching_ = false;
};
