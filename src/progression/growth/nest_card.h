#pragma once

#include "platform/graphics/sprite.h"
#include "progression/growth/growing_card.h"

class DeckModifier;

// A tree or warden card of the nest: locked and grey at level 0, unlocked by its first growth with the reveal, and
// shown in the detail panel that all cards of its kind share.
class NestCard : public GrowingCard {
public:
    Ref<GameObject> panelAncientLvlNeed;  // says which ancient level the next growth needs
    Ref<Label> motherTreeLvlTMP;          // in it
    // What the player sees of the card, in the nest. The card itself stays active to go on growing while the nest is
    // closed, and shows its view only while it is active.
    Ref<GameObject> cardView;

    // Found on the view.
    Ref<Label> cardLvlpanel, cardSparthenCostpanel;
    Ref<Image> cardImg;
    // Found in the detail panel.
    Ref<Label> dTcardName, cardLvl, cardSparthenCost;
    Ref<DeckModifier> deckModifier;

    bool unlocked = false;

    // Unlocks it; `showUpgrade_i` also shows its panel and the reveal.
    void UnlockCard(bool showUpgrade_i);

protected:
    void OnEnable() override { ShowView(true); }
    void OnDisable() override { ShowView(false); }
    void Start() override;
    // Fills the detail panel for this card.
    void DisplayCard();

    virtual GameObject* DetailPanel() const = 0;
    virtual int StoredLevel() const = 0;
    virtual bool Starter() const = 0;
    virtual Sprite Picture() const = 0;
    virtual std::string CardName() const = 0;
    virtual int BattleCost() const = 0;
    virtual int AncientLevel() const = 0;
    virtual int AncientNeeded(int row) const = 0;
    virtual std::string DeckName() const = 0;
    // Has the deck modifier show this card.
    virtual void HandToDeck() const = 0;
    // What the cards tell the level registry.
    virtual void Register(bool /*unlocked_i*/) {}
    virtual void RefreshRegistry() = 0;
    // The stats of the panel: of the next level, or at the top of the last.
    virtual void ShowStats(int bonusRow) = 0;
    // Whether the shortage of the next growth shows, and how.
    virtual void ShowGate(int row);
    // Finds the panel's widgets of its own kind.
    virtual void FindOwnWidgets(const GameObject& panel) = 0;

    bool GateOpen(int row) const override { return AncientLevel() >= AncientNeeded(row); }
    void OnCompleted() override;
    bool SoulsShort(int row) const;

private:
    void ShowView(bool shown) {
        if (cardView) cardView->SetActive(shown);
    }
    void InitCardDB();
    void ShowLevel();
    void OfferToDeck() const;
};

// The widget of that name below the object, if it has a component of that type.
template <class T>
Ref<T> Named(const GameObject& root, std::string_view name) {
    const Ref<GameObject> found = root.FindBelow(name);
    return found ? found->Get<T>() : Ref<T>();
}
