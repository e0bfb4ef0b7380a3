/*
 * Adds a card to one of the player's decks and animates it. The nest card first hands over its
 * data and its place on screen, then AddToDeck reloads the working copy from the profile, appends
 * the card to both, rewrites the deck in the database and refreshes the lobby. PutIntoDeck starts
 * the flight, and OnPutUpdateDeck redraws the slots when it ends. The profile's decks are the
 * source from which the working copies are rebuilt.
 */
#include "progression/decks/deck_modifier.h"

#include <algorithm>

#include "frontend/menus/menu_nav.h"
#include "platform/tween.h"
#include "profile/player_data.h"
#include "progression/decks/deck_lobby_show.h"
#include "progression/growth/growing_card.h"

namespace {

constexpr float kFlightSeconds = 1;
constexpr float kSlotScale = 0.65f;
constexpr int kTurns = 2;

bool IsTrees(const std::string& deckType) {
    return deckType == NameOf(DeckType::defendingTreeDeck);
}

}  // namespace

void DeckModifier::Start() {
    initStartPos = cardToAdd->gameObject().LocalPosition();
    // Recorded before any flight, because a flight shrinks the card and PutIntoDeck needs the full
    // scale to start the next one.
    initCardLocalScale = cardToAdd->gameObject().LocalScale();
    LoadCard(NameOf(deckTypeInit), false);
    audioSource = Get<AudioSource>();
}

void DeckModifier::LoadCard(const std::string& deckType_i, bool chooseCard) {
    // Clearing comes before the checks, so an unknown deck type or a missing profile leaves empty
    // copies and empty slots.
    defendingTreeDeck.clear();
    wardenDeck.clear();
    for (Image* slot : imageCard) slot->sprite = cardEmpty;
    if (!PlayerDATA::playerData) return;
    const PlayerDATA& profile = *PlayerDATA::playerData;
    // Serves both card types through a pointer to the picture member. The copy takes the whole
    // deck, even cards beyond the last slot, so that its size is the true count.
    const auto fill = [&](const auto& deck, auto& copy, auto picture, std::vector<Ref<Button>>& buttons, int logo) {
        for (std::size_t card = 0; card < deck.size(); ++card) {
            copy.push_back(deck[card]);
            if (card < imageCard.size()) {
                imageCard[card]->sprite = deck[card]->*picture;
                if (chooseCard) buttons.push_back(imageCard[card]->gameObject().Get<Button>());
            }
            // The index picks the emblem, 0 for trees and 1 for wardens. It is set inside the
            // loop, so an empty deck leaves the emblem unchanged.
            if (logoDeck && logo < std::ssize(logoDecksprite)) logoDeck->sprite = logoDecksprite[logo];
        }
    };
    if (IsTrees(deckType_i)) {
        fill(profile.dTDeck, defendingTreeDeck, &ItemData::dtCard, defenseButton, 0);
    } else if (deckType_i == NameOf(DeckType::wardenDeck)) {
        fill(profile.wardenDeck, wardenDeck, &EnnemyData::wardenCard, wardenButton, 1);
    }
}

void DeckModifier::AddToDeck(const std::string& deckType_i) {
    alreadyInDeck = false;
    const bool trees = IsTrees(deckType_i);
    if (!trees && deckType_i != NameOf(DeckType::wardenDeck)) return;
    // Reloading makes the limit and the duplicate check below work on the profile's present deck.
    LoadCard(deckType_i, false);
    // The counts are taken before the card is added: the first card leaves them at 0.
    const int count = static_cast<int>(trees ? defendingTreeDeck.size() : wardenDeck.size());
    (trees ? deckDTCount : deckWardenCount) = count;
    // With `deckMax` at 5, a count of 4 still lets a fifth card in. At 5 the button loses its
    // actions, and nothing is written.
    if (count >= deckMax) {
        if (DeckButton) ClearActions(*DeckButton);
        return;
    }
    PlayerDATA& profile = *PlayerDATA::playerData;
    const bool added = trees ? Append(currentDTData, defendingTreeDeck, profile.dTDeck)
                             : Append(currentWardenData, wardenDeck, profile.wardenDeck);
    if (!added) return;
    FB_UpdateDTDeck(deckType_i);
    for (DeckLobbyShow* lobby : FindAllByType<DeckLobbyShow>(Among::all)) lobby->UpdateDeckOnLobby();
    PutIntoDeck(deckType_i);
}

template <class Card>
bool DeckModifier::Append(const Card* card, std::vector<const Card*>& copy, std::vector<const Card*>& deck) {
    if (!card) return false;
    // Cards are compared by address, so both lists must point to the same card objects. The two
    // pushes below keep the copy and the profile in step.
    alreadyInDeck = std::ranges::count(copy, card) > 0;
    if (alreadyInDeck) return false;
    copy.push_back(card);
    deck.push_back(card);
    return true;
}

void DeckModifier::FB_UpdateDTDeck(const std::string& deckType_i) {
    const std::string node = "Deck/" + deckType_i;
    // The node is removed and written anew from the working copy, so the new card must already be
    // appended. Each card becomes a key with the value true, and ReadDeck goes by the keys.
    PlayerDATA::RemoveFromData(PlayerId(), node);
    const auto write = [&](const std::string& card) {
        PlayerDATA::UpdateDBBool(PlayerId(), node + "/" + card, PlayerDATA::ValueKind::boolean, "true");
    };
    if (IsTrees(deckType_i)) {
        for (const ItemData* card : defendingTreeDeck) write(NameOf(card->dTtype.value()));
    } else {
        for (const EnnemyData* card : wardenDeck) write(NameOf(card->wardenCode));
    }
}

void DeckModifier::PutIntoDeck(const std::string& deckType_i) {
    if (upgradePanel) {
        if (auto navigation = upgradePanel->Get<MenuNav>()) navigation->ClosePanel();
    }
    const bool trees = IsTrees(deckType_i);
    // The new card is the last one, so a deck of three flies to slot 2. For an empty deck the
    // unsigned subtraction wraps to a huge number and the next check returns.
    const std::size_t slot = (trees ? defendingTreeDeck.size() : wardenDeck.size()) - 1;
    if (!cardToAdd || slot >= imageCard.size()) return;
    GameObject& flying = cardToAdd->gameObject();
    if (cardTrsOrigin) flying.SetPosition(cardTrsOrigin->gameObject().Position());
    // The last flight left the card turned and shrunk, so rotation, yaw and scale are reset before
    // it shows again.
    flying.SetLocalRotation(0);
    flying.SetYaw(0);
    flying.SetLocalScale(initCardLocalScale);
    // The completion callback takes no argument, so the deck's type waits here for
    // OnPutUpdateDeck.
    deckTypeArg = deckType_i;
    PlayOnce(cardMoveClip);
    cardToAdd->color = kWhite;
    cardToAdd->sprite = trees ? currentDTData->dtCard : currentWardenData->wardenCard;
    Tween::Move(flying, imageCard[slot]->gameObject().Position(), kFlightSeconds)
        .OnComplete(this, &DeckModifier::OnPutUpdateDeck);
    Tween::Scale(flying, kSlotScale, 0.5f);
    Tween::Yaw(flying, 180, 0.4f).WithLoops(kTurns);
}

void DeckModifier::OnPutUpdateDeck() {
    PlayOnce(putToDeck);
    // The slots still show the deck without the new card until now, so its picture appears as the
    // flying one turns transparent.
    LoadCard(deckTypeArg, false);
    cardToAdd->color = kWhite.WithAlpha(0);
}

void DeckModifier::PlayOnce(const AudioClip& clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
}
