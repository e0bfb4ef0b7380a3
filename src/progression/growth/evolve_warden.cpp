/*
 * Answers the questions that the shared nest card asks about a warden: its stored level, the
 * ancient's level, its stats and how its gate is shown. Levels of the ancient come from the tree
 * registry, while the warden's own bonuses come from the warden registry. The panel's stats are
 * written from the warden's data plus the bonus of the level in question.
 */
#include "progression/growth/evolve_warden.h"

#include "platform/preferences.h"
#include "platform/text_format.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/levels/warden_data_evolve.h"
#include "progression/decks/deck_modifier.h"

namespace {

// What the panel says of each warden: whether it flies, and its armour.
struct Kind {
    WardenCode code;
    const char* unit;
    const char* armour;
};
// The texts are localisation keys, translated when shown. A warden without an entry here would
// leave both labels as they were.
constexpr Kind kKinds[] = {
    {WardenCode::spikeep, "ground_id", "armorFabric_id"},  {WardenCode::steelant, "ground_id", "armorPlate_id"},
    {WardenCode::spidone, "ground_id", "armorRock_id"},    {WardenCode::wospper, "air_id", "armorFabric_id"},
    {WardenCode::ironcroc, "ground_id", "armorPlate_id"},  {WardenCode::firebat, "air_id", "armorFabric_id"},
    {WardenCode::jadetiger, "ground_id", "armorPlate_id"}, {WardenCode::hipporock, "ground_id", "armorRock_id"},
};

}  // namespace

int EvolveWarden::StoredLevel() const {
    // Reads the saved value, not currentUpgradeLvl, and needs the keys to have been made.
    return Preferences::GetInt(saveRepertoryLvl);
}

bool EvolveWarden::Starter() const {
    return wardenCode == WardenCode::spikeep || wardenCode == WardenCode::steelant || wardenCode == WardenCode::spidone;
}

int EvolveWarden::AncientLevel() const {
    return DTdatasEvolution::dTdatasEvolution->ancientWardencurrentUpgradeLvl;
}

void EvolveWarden::HandToDeck() const {
    deckModifier->WardenDataDisplay(wardenData);
    deckModifier->CardTrsOrigin(cardView->RectOrNull());
}

void EvolveWarden::RefreshRegistry() {
    WardenDataEvolve::wardenDataEvolve->GetMyWardenCurrentLvl();
}

void EvolveWarden::FindOwnWidgets(const GameObject& panel) {
    // The armour label and the stats panel are not looked up here, hence the null tests where they
    // are used.
    lifeValueTxt = Named<Label>(panel, "lifeVal");
    speedValueTxt = Named<Label>(panel, "runTypeVal");
    groundTargetValueTxt = Named<Label>(panel, "unitTypeVal");
}

void EvolveWarden::ShowStats(int bonusRow) {
    // Row 2 is the growth from level 2 to 3, so it shows the bonus of level 3.
    const int bonus = WardenDataEvolve::wardenDataEvolve->BonusAt(wardenCode, bonusRow + 1);
    // The two parts stay apart: 120 life with a bonus of 30 reads "120+30".
    const std::string life = Text(wardenData->creepLife, "+", bonus);
    lifeValueTxt->text = AtMaxLevel() ? Translated("life_id") + " " + life : life;
    speedValueTxt->text = Text(wardenData->runSpeed);
    for (const Kind& kind : kKinds) {
        if (kind.code != wardenCode) continue;
        groundTargetValueTxt->text = Translated(kind.unit);
        if (armorTypeValueTxt) armorTypeValueTxt->text = Translated(kind.armour);
    }
    // An earlier gate may have hidden the stats, and the top level has no further row to wait for.
    if (AtMaxLevel() && panelStats) panelStats->SetActive(true);
}

// The ancient that a growth waits for says so in place of the stats; souls that fall short only redden the cost, as
// the gate would otherwise name a level that the player has.
void EvolveWarden::ShowGate(int row) {
    NestCard::ShowGate(row);
    if (panelStats) panelStats->SetActive(GateOpen(row));
}
