/*
 * Drives one nest card from its saved level to the shared detail panel. Start finds the widgets
 * and then InitCardDB restores or first writes the card's record, in both the preferences and the
 * player database. UnlockCard is the one place that turns the card to colour and marks it
 * unlocked, and it is reached at start and after the first growth. DisplayCard refills a panel
 * that other cards use too, so it clears the buttons' old actions before adding its own. Growth
 * rows are indexed by the current level: row 0 leads from level 0 to level 1.
 */
#include "progression/growth/nest_card.h"

#include <algorithm>

#include "frontend/menus/menu_nav.h"
#include "platform/preferences.h"
#include "platform/text_format.h"
#include "profile/player_data.h"
#include "progression/decks/deck_modifier.h"
#include "progression/growth/new_card.h"

// InitCardDB has to stay last. It reaches ShowLevel and OfferToDeck, whose null checks would
// silently skip the labels and the deck modifier if these had not been found yet.
void NestCard::Start() {
    MakeKeys();
    cardLvlpanel = Named<Label>(*cardView, "currentCardLvl");
    cardSparthenCostpanel = Named<Label>(*cardView, "SparthCostTxt");
    cardImg = Named<Image>(*cardView, "cardImg");
    if (!growthEffect) growthEffect = cardView->GetInChildren<ParticleSystem>(Among::all);
    if (cardSparthenCostpanel) cardSparthenCostpanel->text = Text(BattleCost());

    const GameObject& panel = *DetailPanel();
    FindGrowthWidgets(panel);
    deckModifier = Named<DeckModifier>(panel, "buttonAddToDeck");
    dTcardName = Named<Label>(panel, "cardNameTxt");
    cardLvl = Named<Label>(panel, "cardLevelVal");
    cardSparthenCost = Named<Label>(panel, "cardCost");
    FindOwnWidgets(panel);
    InitCardDB();
}

void NestCard::InitCardDB() {
    // A negative stored level counts as 0, the locked state.
    currentUpgradeLvl = std::max(StoredLevel(), 0);
    const bool evolvingHere = Preferences::GetInt(saveRepertoryEvol) == 1;
    if (Preferences::GetInt(CardKey() + "unlocked") == 1 || Starter()) {
        UnlockCard(false);
    } else {
        unlocked = false;
    }

    // A growth from level 0 that another device started is no first launch.
    if (currentUpgradeLvl == 0 && !evolvingHere && !StoredGrowth()) {
        // First launch of this card: a starter begins at level 1 and is offered to the deck, while
        // another card is recorded as locked at level 0. Both stores get the same level, so the
        // next start reads one state.
        const bool starter = Starter();
        if (starter) {
            currentUpgradeLvl = 1;
            PlayerDATA::UpdateDB(PlayerId(), DbNode() + "/lvl", 1);
            PlayerDATA::UpdateDB(PlayerId(), DbNode() + "/timeStamp", 0);
            OfferToDeck();
        } else {
            PlayerDATA::UpdateDB(PlayerId(), DbNode() + "/lvl", 0);
            PlayerDATA::UpdateDB(PlayerId(), DbNode() + "/timeStamp", 0);
            PlayerDATA::UpdateDBBool(PlayerId(), DbNode() + "/unlocked", PlayerDATA::ValueKind::boolean, "false");
        }
        Register(starter);
        Preferences::SetInt(saveRepertoryLvl, currentUpgradeLvl);
        Preferences::SetString(saveRepertoryTimeStamp, "0");
        // The flag is saved as a number, 1 for a starter and 0 otherwise, which is what the test
        // at the top of this method compares with.
        Preferences::SetInt(CardKey() + "unlocked", starter);
    }
    ResumeStoredGrowth();
    ShowLevel();
}

void NestCard::ShowLevel() {
    if (cardLvl) cardLvl->text = Text(currentUpgradeLvl);
    // UnlockCard writes the level text into both labels, so from level 1 on the plain number set
    // just above is replaced. At level 0 both labels show the invitation instead.
    if (currentUpgradeLvl != 0) return UnlockCard(false);
    for (Label* label : {cardLvl.Get(), cardLvlpanel.Get()}) {
        if (label) label->text = Translated("addToNest_id");
    }
}

// Runs at each start of an unlocked card as well as after its first growth, so everything before
// the early return must bear repeating: it only sets the same values again.
void NestCard::UnlockCard(bool showUpgrade_i) {
    if (cardImg) cardImg->material.SetFloat("_GrayscaleAmount", 0);
    unlocked = true;
    PlayerDATA::UpdateDBBool(PlayerId(), DbNode() + "/unlocked", PlayerDATA::ValueKind::boolean, "true");
    Preferences::SetInt(CardKey() + "unlocked", 1);
    for (Label* label : {cardLvl.Get(), cardLvlpanel.Get()}) {
        if (label) label->text = LevelText();
    }
    if (!showUpgrade_i) return;
    DisplayCard();
    for (NewCard* reveal : FindAllByType<NewCard>(Among::all)) reveal->ShowNewCard(Picture(), CardName());
}

void NestCard::OfferToDeck() const {
    if (!deckModifier) return;
    HandToDeck();
    deckModifier->AddToDeck(DeckName());
}

void NestCard::OnCompleted() {
    if (cardLvlpanel) cardLvlpanel->text = LevelText();
    if (thisCardActive && cardLvl) cardLvl->text = LevelText();  // the shared panel may show another card
    RefreshRegistry();
    // Level 1 means that the first growth has just ended, so the card unlocks with its panel and
    // the reveal. A later level only refreshes the panel, and only if it is open on this card.
    if (currentUpgradeLvl == 1) {
        UnlockCard(true);
    } else if (thisCardActive && DetailPanel()->ActiveInHierarchy()) {
        DisplayCard();  // the next growth's cost and stats
    }
}

bool NestCard::SoulsShort(int row) const {
    // Owning exactly the cost is enough: 200 souls against a cost of 200 is not short.
    return PlayerDATA::playerData->soulQty < SoulsCost(row);
}

void NestCard::DisplayCard() {
    GameObject& panel = *DetailPanel();
    if (auto navigation = panel.Get<MenuNav>()) navigation->OpenPanel();
    panel.SetActive(true);
    BecomeActive();
    // The button may still carry the action of the card shown before; without this, one press
    // would act for both.
    ClearActions(*upgradeButton);
    // The row of the level already reached, one behind the row of the next growth: at level 3 this
    // is 2 and the next growth is row 3. At level 0 it is -1.
    iRef = currentUpgradeLvl - 1;

    dTcardName->text = CardName();
    cardLvl->text = currentUpgradeLvl <= 0 ? Translated("addToNest_id") : LevelText();
    if (cardSparthenCost) cardSparthenCost->text = Text(BattleCost());
    if (auto picture = Named<Image>(panel, "DTCardImg")) {
        picture->sprite = Picture();
        picture->material.grayscaleAmount = unlocked ? 0 : 1;
    }
    upgradeFiller->fillAmount = 0;
    EnableWaterButton(isEvolving);

    if (deckModifier) {
        GameObject& deckButton = deckModifier->gameObject();
        deckButton.SetActive(unlocked);
        if (unlocked) {
            Button& button = *deckButton.Get<Button>();
            ClearActions(button);
            HandToDeck();
            // The modifier and the deck name are captured by value, so the action does not reach
            // back into the card, and the modifier is checked again at the press.
            AddAction(button, [modifier = deckModifier, deck = DeckName()] {
                if (modifier) modifier->AddToDeck(deck);
            });
        }
    }

    if (AtMaxLevel()) {
        // No row follows the top level, so the stats stay on the last one, and the return keeps
        // the cost and duration lookups below from running past the table.
        ShowStats(RowCount() - 1);
        panelAncientLvlNeed->SetActive(false);
        upgradeTime->text = Translated("maxLevel_id");
        upgradeButton->gameObject().SetActive(false);
        return;
    }
    const int row = currentUpgradeLvl;
    ShowStats(row);
    soulCost->text = Text(SoulsCost(row));
    // Milliseconds to hours: 5,400,000 ms gives 1.5.
    upgradeTime->text = GrowthText::Duration(static_cast<float>(DurationMs(row)) / 3'600'000.f);
    AddAction(*upgradeButton, static_cast<GrowingCard*>(this), &GrowingCard::UpgradeIt);
    ShowGate(row);
}

void NestCard::ShowGate(int row) {
    soulCost->color = SoulsShort(row) ? kShortColor : kWhite;
    // The two shortages show separately: too few souls colours the cost, while an ancient below
    // the needed level opens the notice. An ancient exactly at that level opens the gate.
    const bool gated = !GateOpen(row);
    panelAncientLvlNeed->SetActive(gated);
    if (gated) motherTreeLvlTMP->text = Translated("gateLevel_id") + Text(AncientNeeded(row));
}
