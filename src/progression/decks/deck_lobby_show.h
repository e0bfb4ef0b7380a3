#pragma once

#include "platform/ui.h"

// The pictures of both decks, in the lobby.
class DeckLobbyShow : public Component {
public:
    std::vector<Ref<Image>> defenseCard, wardenCard;

    void UpdateDeckOnLobby();

private:
    void Start() override { UpdateDeckOnLobby(); }
};
