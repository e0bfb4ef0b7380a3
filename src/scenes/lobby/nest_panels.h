#pragma once

#include "scenes/widgets/dialog.h"

class DeckModifier;
class EvolveMother;

// The panels of the nest, each with the named widgets that its cards look up.

// What the tree and warden panels share: the deck that a card flies into.
struct DeckStrip {
    Ref<Image> logo;
    std::vector<Ref<Image>> slots;
};

// A card's detail panel; `nest` opens with it. `ancientName` is the key of the ancient that gates it.
struct CardPanel {
    Dialog dialog;
    Ref<GameObject> gate;
    Ref<Label> gateLevel;
    Ref<GameObject> stats;
    Ref<Label> armour;
    Ref<DeckModifier> deck;
};
CardPanel AddTreePanel(GameObject& parent, GameObject& nest, const DeckStrip& strip);
CardPanel AddWardenPanel(GameObject& parent, GameObject& nest, const DeckStrip& strip);
// Of both ancients.
CardPanel AddAncientPanel(GameObject& parent, GameObject& nest);
// Wires the mother's panel to the card.
void AddMotherPanel(GameObject& parent, EvolveMother& mother);

// The confirmation that pays water to finish a growth.
struct WaterConfirmation {
    Ref<GameObject> root;
    Ref<Button> confirm;
    Ref<Label> cost;
};
WaterConfirmation AddWaterConfirmation(GameObject& parent);

// The presentation of a card that its first growth unlocked, on a screen of its own over the lobby.
void AddReveal();
