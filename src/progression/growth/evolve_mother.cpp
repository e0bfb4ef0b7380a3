/*
 * Runs the mother tree's growth and draws it in two places: the labels in the nest and a panel
 * that offers the next level. Start restores the level and a stored growth; after that the base
 * class counts down each frame and calls back here to write the time and, at the end, the new
 * level and cost. The countdown goes to the nest labels whether or not the panel is open. The next
 * growth is paid in souls but also needs enough trees owned.
 */
#include "progression/growth/evolve_mother.h"

#include "platform/preferences.h"
#include "platform/text_format.h"
#include "profile/levels/connect_config.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/player_data.h"

void OpenMotherTreePanel() {
    // Does nothing when the scene holds no mother tree.
    if (auto mother = FindByType<EvolveMother>()) mother->DisplayUpgradeMotherTree();
}

void EvolveMother::Start() {
    MakeKeys();
    InitDefendingTreeDB();
}

void EvolveMother::InitDefendingTreeDB() {
    currentUpgradeLvl = Preferences::GetInt(saveRepertoryLvl);
    if (currentUpgradeLvl <= 0) StartAtLevelOne();
    EnableWaterButton(false);
    ResumeStoredGrowth();
    // Resuming sets isEvolving but leaves the buttons alone, so they are switched here, after the
    // default set above.
    if (isEvolving) EnableWaterButton(true);
    SetSoulCost();
    lvlLeave->text = Text(currentUpgradeLvl);
}

void EvolveMother::SetSoulCost() {
    // At the top level there is no row to read, and the label keeps its text.
    if (!AtMaxLevel()) soulCostUI->text = Text(SoulsCost(currentUpgradeLvl));
}

bool EvolveMother::GateOpen(int row) const {
    return PlayerDATA::playerData->treeQty >= motherLvl.at(row).treeNumb;
}

void EvolveMother::EnableWaterButton(bool setActive_i) {
    GrowingCard::EnableWaterButton(setActive_i);
    // The cost and the water button take turns: one offers the next growth, the other hastens the
    // current one.
    soulCostButton->gameObject().SetActive(!setActive_i);
}

// Replaces the base version, so upgradeTime and upgradeFiller are not written while the growth
// runs.
void EvolveMother::ShowCountdown(float seconds, float /*filled*/) {
    numbWaterTXT->text = Text(waterCost);
    timeRemainingTxt->text = GrowthText::Remaining(seconds);
    soulCostButton->gameObject().SetActive(false);
}

void EvolveMother::OnGrowthStarted() {
    completeUpgradePanel->SetActive(false);
}

void EvolveMother::OnCompleted() {
    timeRemainingTxt->text.clear();
    lvlLeave->text = Text(currentUpgradeLvl);
    SetSoulCost();
    // The bonus shown in the panel is asked of this registry, not worked out from the card's level
    // alone.
    DTdatasEvolution::dTdatasEvolution->GetMyTreeCurrentLvl();
}

void EvolveMother::DisplayUpgradeMotherTree() {
    completeUpgradePanel->SetActive(true);
    ClearActions(*upgradeButton);
    iRef = currentUpgradeLvl - 1;
    const int base = ConnectConfig::connectConfig->motherTreeBaseLife;
    const int level = currentUpgradeLvl;
    // Returns before any row is read, as the level is one past the last index here.
    if (AtMaxLevel()) {
        titleUpgradeTxt->text = Translated("maxLevelReached_id");
        lifeValueTxt->text =
            Text(Translated("life_id"), " ", base, "+", DTdatasEvolution::dTdatasEvolution->MotherBonusAt(level));
        lifeImgFill->fillAmount = 1;
        PanelTreeNeeded->SetActive(false);
        upgradeButton->gameObject().SetActive(false);
        upgradeTime->text.clear();
        return;
    }
    // With base 20 and bonuses of 5 now and 8 next, now is 25 and next is 28: the label reads
    // "20+8" and the bar fills to 25/28, about 0.89.
    const int now = base + DTdatasEvolution::dTdatasEvolution->MotherBonusAt(level),
              next = base + DTdatasEvolution::dTdatasEvolution->MotherBonusAt(level + 1);
    titleUpgradeTxt->text = Text(Translated("upgradeToLevel_id"), level + 1, "?");
    lifeValueTxt->text = Text(Translated("life_id"), "  ", base, "+", next - base);
    soulCost->text = Text(SoulsCost(level));
    // A total of zero or less would make the division meaningless, so the bar is then full.
    lifeImgFill->fillAmount = next > 0 ? static_cast<float>(now) / static_cast<float>(next) : 1;
    upgradeTime->text = GrowthText::Duration(static_cast<float>(motherLvl[level].evolveHours));
    upgradeButton->gameObject().SetActive(!isEvolving);
    AddAction(*upgradeButton, static_cast<GrowingCard*>(this), &GrowingCard::UpgradeIt);
    const bool treesShort = !GateOpen(level);
    soulCost->color = PlayerDATA::playerData->soulQty < SoulsCost(level) || treesShort ? kShortColor : kWhite;
    PanelTreeNeeded->SetActive(treesShort);
    if (treesShort) TreeValTMP->text = Text("x", motherLvl[level].treeNumb);
}
