/*
 * Draws the profile's two decks into the lobby's slots, and does nothing while there is no
 * profile.
 */
#include "progression/decks/deck_lobby_show.h"

#include "profile/player_data.h"

namespace {

template <class Card>
void Show(const std::vector<const Card*>& deck, const std::vector<Ref<Image>>& slots, Sprite Card::*picture) {
    // Stops at the shorter of deck and slots, so slots beyond the deck keep their picture.
    for (std::size_t slot = 0; slot < deck.size() && slot < slots.size(); ++slot) {
        if (slots[slot]) slots[slot]->sprite = deck[slot]->*picture;
    }
}

}  // namespace

void DeckLobbyShow::UpdateDeckOnLobby() {
    if (!PlayerDATA::playerData) return;
    Show(PlayerDATA::playerData->dTDeck, defenseCard, &ItemData::dtCard);
    Show(PlayerDATA::playerData->wardenDeck, wardenCard, &EnnemyData::wardenCard);
}
