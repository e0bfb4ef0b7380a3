#pragma once

#include "platform/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "profile/cards/ennemy_data.h"
#include "profile/cards/item_data.h"

// The add-to-deck button of the nest's card panel: puts the shown card into its deck, at most `deckMax` cards, writes
// the deck and flies the card into its slot. Cards never leave a deck.
class DeckModifier : public Component {
public:
    Ref<GameObject> upgradePanel;  // closed when a card flies
    DeckType deckTypeInit = DeckType::defendingTreeDeck;
    Ref<Image> logoDeck;
    Ref<Image> cardToAdd;                // the flying card
    std::vector<Sprite> logoDecksprite;  // the tree deck's emblem, then the warden deck's
    std::vector<Ref<Image>> imageCard;   // the slots
    Sprite cardEmpty;
    AudioClip putToDeck, cardMoveClip;
    int deckMax = 5;
    Ref<Button> DeckButton;

    const EnnemyData* currentWardenData = nullptr;
    int deckWardenCount = 0;
    std::vector<const EnnemyData*> wardenDeck;
    const ItemData* currentDTData = nullptr;
    int deckDTCount = 0;
    std::vector<const ItemData*> defendingTreeDeck;
    Ref<RectTransform> cardTrsOrigin;
    bool alreadyInDeck = false;
    Vec2 initStartPos, initCardLocalScale{1, 1};
    std::vector<Ref<Button>> defenseButton, wardenButton;
    std::string deckTypeArg;
    Ref<AudioSource> audioSource;

    void WardenDataDisplay(const EnnemyData* card) { currentWardenData = card; }
    void DTDataDisplay(const ItemData* card) { currentDTData = card; }
    void CardTrsOrigin(Ref<RectTransform> origin) { cardTrsOrigin = origin; }

    // `deckType_i` is "defendingTreeDeck" or "wardenDeck"; any other adds nothing.
    void AddToDeck(const std::string& deckType_i);
    void LoadCard(const std::string& deckType_i, bool chooseCard);
    void PutIntoDeck(const std::string& deckType_i);
    void OnPutUpdateDeck();
    void FB_UpdateDTDeck(const std::string& deckType_i);
    void UpdateDeck(const std::string& /*deckType_i*/) {}

private:
    void Start() override;
    // To the working copy and the profile's deck, unless it holds the card.
    template <class Card>
    bool Append(const Card* card, std::vector<const Card*>& copy, std::vector<const Card*>& deck);
    void PlayOnce(const AudioClip& clip);
};
