/*
 * Brings the device into the service's lobby and then lets the waiting JoinRoom begin.
 * StartToConnect remembers who asked: on a live link it hands over at once, otherwise the
 * callbacks carry on from OnConnectedToMaster through OnJoinedLobby to HandOver. Room lists that
 * arrive meanwhile go to MultiplayerSettings, where JoinRoom reads the taken names.
 */
#include "multiplayer/network_controller.h"

#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/matchmaking/join_room.h"
#include "multiplayer/multiplayer_settings.h"
#include "platform/device.h"
#include "platform/log.h"

void NetworkController::StartToConnect(GameObject& JoinRoomObject_i) {
    playerWantToPlay = true;
    JoinRoomObject = &JoinRoomObject_i;
    if (Rooms::IsConnected()) {
        Log::Info("The player is alreay connected");
        isConnectedToNet = connectionSuccess = true;
        if (srvCountry) srvCountry->text = networkRegion;
        if (netStatusTxt) netStatusTxt->text = TextLocaliserUI::TranslateDynamically("netConnected_id");
        HandOver();
    } else {
        Rooms::ConnectUsingSettings();
        if (netStatusTxt) netStatusTxt->text = TextLocaliserUI::TranslateDynamically("netConnecting_id");
    }
    Device::KeepScreenAwake(true);
}

void NetworkController::AnimationControl(const std::string& animation, bool loop, float /*speedScale*/) {
    // Asking again for the animation last started changes nothing, so repeated calls do not
    // restart it.
    if (!skelanim || animation == currentAnimation) return;
    skelanim->Play(0, animation, loop);
    currentAnimation = animation;
}

void NetworkController::OnConnectedToMaster() {
    networkRegion = Rooms::CloudRegion();
    Log::Info("We are now connected to the ", networkRegion, " Server!");
    if (srvCountry) srvCountry->text = networkRegion;
    Rooms::SetAutomaticallySyncScene(true);
    connectionSuccess = true;
    // Entering the lobby brings OnJoinedLobby, where a waiting launch is handed over.
    if (!Rooms::InLobby()) Rooms::JoinLobby();
    if (netStatusTxt) netStatusTxt->text = TextLocaliserUI::TranslateDynamically("netReady_id");
}

void NetworkController::OnDisconnected(Rooms::DisconnectCause) {
    isDisconnected = true;
    Log::Info("the player has failed connection");
}

void NetworkController::OnJoinedLobby() {
    // After a lost link JoinRoom resumes an interrupted search itself; returning here keeps one
    // lobby entry from calling JoinARoom twice.
    if (isDisconnected) return;
    Log::Info("the player has successfully joined the lobby");
    isConnectedToNet = true;
    if (playerWantToPlay) HandOver();
}

void NetworkController::OnRoomListUpdate(const std::vector<Rooms::RoomInfo>& rooms) {
    Log::Info("From Networkcontroller : updating the room list");
    const Ref<GameObject> holder = FindByName(MultiplayerSettings::kObjectName);
    MultiplayerSettings* settings = holder ? holder->Get<MultiplayerSettings>() : nullptr;
    if (!settings) return;
    // Each update replaces the former list, so names it no longer holds become free again for
    // CreateARoom.
    settings->roomList.clear();
    for (const Rooms::RoomInfo& room : rooms) {
        Log::Info("room + ", room.name);
        settings->roomList.push_back(room.name);
    }
}

void NetworkController::HandOver() {
    if (!JoinRoomObject) return;
    if (JoinRoom* join = JoinRoomObject->Get<JoinRoom>()) join->JoinARoom();
}
