#include "progression/growth/evolve_mother.h"

#include "frontend/text/text_localiser_ui.h"
#include "platform/preferences.h"
#include "platform/text_format.h"
#include "profile/levels/connect_config.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/player_data.h"

namespace {

constexpr Color kShort = Color::Hex(0xff5a4a);

std::string Translated(std::string_view key) {
    return TextLocaliserUI::TranslateDynamically(key);
}

DTdatasEvolution& Registry() {
    return *DTdatasEvolution::dTdatasEvolution;
}

}  // namespace

void OpenMotherTreePanel() {
    if (auto mother = FindByType<EvolveMother>()) mother->DisplayUpgradeMotherTree();
}

void EvolveMother::Start() {
    MakeKeys();
    InitDefendingTreeDB();
}

void EvolveMother::InitDefendingTreeDB() {
    currentUpgradeLvl = Preferences::GetInt(saveRepertoryLvl);
    if (currentUpgradeLvl <= 0) {
        currentUpgradeLvl = 1;
        PlayerDATA::UpdateDB(PlayerId(), DbNode() + "/lvl", 1);
        PlayerDATA::UpdateDB(PlayerId(), DbNode() + "/timeStamp", 0);
        Preferences::SetInt(saveRepertoryLvl, 1);
        Preferences::SetString(saveRepertoryTimeStamp, "0");
        Registry().GetMyTreeCurrentLvl();
    }
    EnableWaterButton(false);
    ResumeStoredGrowth();
    if (isEvolving) EnableWaterButton(true);
    SetSoulCost();
    lvlLeave->text = Text(currentUpgradeLvl);
}

void EvolveMother::SetSoulCost() {
    if (!AtMaxLevel()) soulCostUI->text = Text(SoulsCost(currentUpgradeLvl));
}

bool EvolveMother::GateOpen(int row) const {
    return PlayerDATA::playerData->treeQty >= motherLvl.at(row).treeNumb;
}

void EvolveMother::EnableWaterButton(bool setActive_i) {
    GrowingCard::EnableWaterButton(setActive_i);
    soulCostButton->gameObject().SetActive(!setActive_i);
}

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
    Registry().GetMyTreeCurrentLvl();
}

void EvolveMother::DisplayUpgradeMotherTree() {
    completeUpgradePanel->SetActive(true);
    ClearActions(*upgradeButton);
    iRef = currentUpgradeLvl - 1;
    const int base = ConnectConfig::connectConfig->motherTreeBaseLife;
    const int level = currentUpgradeLvl;
    if (AtMaxLevel()) {
        titleUpgradeTxt->text = Translated("maxLevelReached_id");
        lifeValueTxt->text = Text(Translated("life_id"), " ", base, "+", Registry().MotherBonusAt(level));
        lifeImgFill->fillAmount = 1;
        PanelTreeNeeded->SetActive(false);
        upgradeButton->gameObject().SetActive(false);
        upgradeTime->text.clear();
        return;
    }
    const int now = base + Registry().MotherBonusAt(level), next = base + Registry().MotherBonusAt(level + 1);
    titleUpgradeTxt->text = Text(Translated("upgradeToLevel_id"), level + 1, "?");
    lifeValueTxt->text = Text(Translated("life_id"), " ", base, "+", next - base);
    soulCost->text = Text(SoulsCost(level));
    lifeImgFill->fillAmount = next > 0 ? static_cast<float>(now) / static_cast<float>(next) : 1;
    upgradeTime->text = GrowthText::Duration(static_cast<float>(motherLvl[level].evolveHours));
    upgradeButton->gameObject().SetActive(!isEvolving);
    AddAction(*upgradeButton, static_cast<GrowingCard*>(this), &GrowingCard::UpgradeIt);
    const bool treesShort = !GateOpen(level);
    soulCost->color = PlayerDATA::playerData->soulQty < SoulsCost(level) || treesShort ? kShort : kWhite;
    PanelTreeNeeded->SetActive(treesShort);
    if (treesShort) TreeValTMP->text = Text("x", motherLvl[level].treeNumb);
}
