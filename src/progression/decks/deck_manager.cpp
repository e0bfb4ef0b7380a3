/*
 * Activates the battle cards whose data pointer is in one of the profile's decks. The rest are not
 * hidden here, but keep the state they had.
 */
#include "progression/decks/deck_manager.h"

#include "profile/player_data.h"

void DeckManager::Start() {
    const PlayerDATA& profile = *PlayerDATA::playerData;
    for (ChooseTower* card : chooseDTCsarray) {
        if (std::ranges::count(profile.dTDeck, card->towerData) > 0) card->gameObject().SetActive(true);
    }
    for (Spawn* button : spawnCsarray) {
        if (std::ranges::count(profile.wardenDeck, button->ennemyData) > 0) button->gameObject().SetActive(true);
    }
}
