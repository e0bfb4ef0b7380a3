/*
 * Supplies the tree-specific steps of a nest card. Levels are read from and reported to
 * DTdatasEvolution, the card goes to the deck through DeckModifier, and its battle figures come
 * from `towerData`. FindOwnWidgets must have found the labels before ShowStats writes to them.
 */
#include "progression/growth/evolve.h"

#include "frontend/text/card_names.h"
#include "platform/text_format.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/player_pref_save.h"
#include "progression/decks/deck_modifier.h"
#include "services/game_services.h"

int Evolve::StoredLevel() const {
    return DTdatasEvolution::dTdatasEvolution->GetDTLvl(Type());
}

int Evolve::AncientLevel() const {
    return DTdatasEvolution::dTdatasEvolution->ancientDTcurrentUpgradeLvl;
}

std::string Evolve::CardName() const {
    return TreeName(*towerData);
}

// Must run before DeckModifier::AddToDeck, which takes the card from what is set here and does
// nothing when it is null.
void Evolve::HandToDeck() const {
    deckModifier->DTDataDisplay(towerData);
    deckModifier->CardTrsOrigin(cardView->RectOrNull());
}

void Evolve::OnCompleted() {
    NestCard::OnCompleted();
    if (GameServices::gameServices) GameServices::gameServices->IncrementVorlStepsAchievement(QuestName::grow2Trees, 1);
    // Counted on the device whether or not the game services are present.
    const std::string grown = NameOf(KeyPref::achiv_growTrees);
    PlayerPrefSave::SaveIntPref(grown, Preferences::GetInt(grown) + 1);
}

void Evolve::Register(bool unlocked_i) {
    DTdatasEvolution::dTdatasEvolution->AddToList(Type(), currentUpgradeLvl, unlocked_i);
}

void Evolve::RefreshRegistry() {
    DTdatasEvolution::dTdatasEvolution->GetMyTreeCurrentLvl();
    DTdatasEvolution::dTdatasEvolution->UpdateDTdataTracklingList(Type(), currentUpgradeLvl, true);
}

void Evolve::FindOwnWidgets(const GameObject& panel) {
    // The panel's labels are looked up by these exact names, so renaming one in the panel means
    // changing it here too.
    attackValueTxt = Named<Label>(panel, "attackVal");
    aimTargetValueTxt = Named<Label>(panel, "targetVal");
    attackTypeValueTxt = Named<Label>(panel, "attackTypeVal");
    rangeValueTxt = Named<Label>(panel, "distanceVal");
    fireSpeedValueTxt = Named<Label>(panel, "attackSpeedVal");
}

void Evolve::ShowStats(int bonusRow) {
    // The base figures come from the first level entry at any growth level, so that list must not
    // be empty. Growth shows up in the bonus alone.
    const TowerLvlData& first = towerData->towerLvlData.front();
    // The bonus of the level that the row leads to.
    const int bonus = DTdatasEvolution::dTdatasEvolution->BonusAt(Type(), bonusRow + 1);
    // The two numbers are shown side by side, not summed: a damage of 20 with a bonus of 5 reads
    // "20+5". Row 0 takes the bonus of level 1.
    const std::string damage = Text(first.maxDamage, "+", bonus);
    attackValueTxt->text = AtMaxLevel() ? Translated("damage_id") + " " + damage : damage;
    aimTargetValueTxt->text = Translated(towerData->canAttackAir ? "airAndGround_id" : "groundOnly_id");
    attackTypeValueTxt->text = AttackName(towerData->AttackType);
    rangeValueTxt->text = Text(first.range);
    fireSpeedValueTxt->text = Text(first.coolDown, "s");
}
