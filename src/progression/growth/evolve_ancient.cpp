/*
 * Drives the two ancient cards, whose level decides which tree or warden cards stand in the nest.
 * On load it restores the level and any stored growth, hides the cards of its kind, then shows
 * those that the level has reached. When a growth ends, the base class calls OnCompleted, which
 * shows the newly reached cards and redraws the panel if this card holds it. Both ancients write
 * to one panel, so each display rebuilds its previews, button action and colours from the card's
 * own level.
 */
#include "progression/growth/evolve_ancient.h"

#include "frontend/menus/menu_nav.h"
#include "platform/preferences.h"
#include "platform/text_format.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/player_data.h"
#include "progression/growth/evolve.h"
#include "progression/growth/evolve_warden.h"
#include "progression/growth/nest_card.h"

void EvolveAncient::Start() {
    // The preference reads below use these keys, so they must be made first.
    MakeKeys();
    cardLvlpanel = Named<Label>(*cardView, "currentCardLvl");
    cardLvlpanel->text = Translated("cardLevel_id") + Text(Preferences::GetInt(saveRepertoryLvl));
    if (!growthEffect) growthEffect = cardView->GetInChildren<ParticleSystem>(Among::all);
    const GameObject& panel = *ancientUpgradePanel;
    defedingTreeImg = Named<Image>(panel, "DTCardImg");
    dTcardName = Named<Label>(panel, "cardNameTxt");
    cardLvl = Named<Label>(panel, "cardLevelVal");
    FindGrowthWidgets(panel);
    panelMotherLvlNeed = panel.FindBelow("PanelMotherTreeNeeded");
    // Has to run before CardUnlocker, which goes by the level set here.
    InitAncientDB();
    HideCards();
    CardUnlocker();
}

void EvolveAncient::InitAncientDB() {
    currentUpgradeLvl = Preferences::GetInt(saveRepertoryLvl);
    if (currentUpgradeLvl <= 0) {
        StartAtLevelOne();
        cardLvlpanel->text = LevelText();
    }
    // Only starts the countdown again; a growth that ended while the app was closed completes on
    // the first frame.
    ResumeStoredGrowth();
}

void EvolveAncient::HideCards() {
    if (Type() == AncientType::ancientOfDefense) {
        for (Evolve* card : FindAllByType<Evolve>()) card->gameObject().SetActive(false);
    } else {
        for (EvolveWarden* card : FindAllByType<EvolveWarden>()) card->gameObject().SetActive(false);
    }
}

void EvolveAncient::CardUnlocker() {
    const bool trees = Type() == AncientType::ancientOfDefense;
    // At level 3 of 5 this opens rows 0, 1 and 2. Showing a card twice changes nothing, so a
    // completed growth can simply run the whole loop again.
    for (int row = 0; row < currentUpgradeLvl && row < RowCount(); ++row) {
        const AncientLvlEvol& level = ancientToUpgrade[row];
        if (trees) {
            for (Evolve* card : level.dTToUnlock) card->gameObject().SetActive(true);
        } else {
            for (EvolveWarden* card : level.wardenToUnlock) card->gameObject().SetActive(true);
        }
    }
}

// The row must be inside the table, as at() throws otherwise; the callers test for the top level
// first.
bool EvolveAncient::GateOpen(int row) const {
    return DTdatasEvolution::dTdatasEvolution->motherCurrentUpgradeLvl >= ancientToUpgrade.at(row).motherTreeLvl;
}

void EvolveAncient::OnCompleted() {
    DTdatasEvolution::dTdatasEvolution->GetMyTreeCurrentLvl();
    cardLvlpanel->text = LevelText();
    // While the other ancient holds the shared panel, drawing here would replace what the player
    // is looking at.
    if (thisCardActive) DisplayUpgradeDefendingTree();
    CardUnlocker();
}

void EvolveAncient::DisplayUpgradeDefendingTree() {
    if (auto navigation = ancientUpgradePanel->Get<MenuNav>()) navigation->OpenPanel();
    ancientUpgradePanel->SetActive(true);
    // From here the countdown may write to the panel, and the other card that shares it stops
    // doing so.
    BecomeActive();
    // Otherwise the other ancient's action would stay on the shared button, and one press could
    // start both growths.
    ClearActions(*upgradeButton);
    populateUnder->DestroyChildren();
    iRef = currentUpgradeLvl - 1;
    const bool trees = Type() == AncientType::ancientOfDefense;
    if (!AtMaxLevel()) {
        // The level doubles as the row index: at level 2 the previews come from row 2, whose cards
        // appear at level 3.
        const AncientLvlEvol& next = ancientToUpgrade[currentUpgradeLvl];
        const auto preview = [&](const Sprite& picture) {
            GameObject& made = Instantiate(cardUnlockedPrefab, *populateUnder);
            if (auto image = made.GetInChildren<Image>()) image->sprite = picture;
        };
        for (Evolve* card : next.dTToUnlock) preview(card->towerData->dtCard);
        for (EvolveWarden* card : next.wardenToUnlock) preview(card->wardenData->wardenCard);
    }
    dTcardName->text = Translated(trees ? "ancientOfDefense_id" : "ancientOfWarden_id");
    defedingTreeImg->sprite = ancientSprite;
    cardLvl->text = LevelText();
    upgradeFiller->fillAmount = 0;
    // Also shows the upgrade button when nothing grows, so the top-level branch has to hide that
    // button after this call.
    EnableWaterButton(isEvolving);
    panelMotherLvlNeed->SetActive(false);
    if (AtMaxLevel()) {
        upgradeTime->text = Translated("maxLevel_id");
        upgradeButton->gameObject().SetActive(false);
        return;
    }
    const AncientLvlEvol& row = ancientToUpgrade[currentUpgradeLvl];
    soulCost->text = Text(row.soulsCost);
    upgradeTime->text = GrowthText::Duration(static_cast<float>(row.evolveHours));
    // The cast lets the template deduce one owner type from both the pointer and the method, which
    // belongs to GrowingCard.
    AddAction(*upgradeButton, static_cast<GrowingCard*>(this), &GrowingCard::UpgradeIt);
    // Souls that fall short redden the cost; the gate names the mother-tree level only when that is what lacks.
    const bool motherShort = !GateOpen(currentUpgradeLvl);
    soulCost->color = PlayerDATA::playerData->soulQty < row.soulsCost || motherShort ? kShortColor : kWhite;
    panelMotherLvlNeed->SetActive(motherShort);
    if (motherShort) motherTreeLvlTMP->text = Translated("gateLevel_id") + Text(row.motherTreeLvl);
}
