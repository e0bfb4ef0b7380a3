#pragma once

#include "progression/growth/growing_card.h"
#include "progression/growth/growth_rows.h"

// The mother tree: its level raises the base's lives in battle, and the ancients' growths ask for it. It needs trees
// owned as well as souls.
class EvolveMother : public GrowingCard {
public:
    std::vector<MotherLvl> motherLvl;
    Ref<GameObject> completeUpgradePanel;
    Ref<Label> timeRemainingTxt, lvlLeave;
    Ref<Button> soulCostButton;  // shows the next growth's cost, and opens the panel
    Ref<Label> soulCostUI, titleUpgradeTxt;
    Ref<Image> lifeImgFill;
    Ref<GameObject> PanelTreeNeeded;
    Ref<Label> TreeValTMP, lifeValueTxt;

    void DisplayUpgradeMotherTree();
    void SetSoulCost();
    void EnableWaterButton(bool setActive_i) override;

private:
    void Start() override;
    void InitDefendingTreeDB();

    std::string CardKey() const override { return "mother"; }
    std::string DbNode() const override { return "defendingTree/mother"; }
    int RowCount() const override { return static_cast<int>(motherLvl.size()); }
    std::int64_t DurationMs(int row) const override { return WholeHoursMs(motherLvl.at(row).evolveHours); }
    int SoulsCost(int row) const override { return motherLvl.at(row).soulsCost; }
    bool GateOpen(int row) const override;
    bool ShowsCountdown() const override { return true; }
    void ShowCountdown(float seconds, float filled) override;
    void OnGrowthStarted() override;
    void OnCompleted() override;
};

// Opens the mother tree's panel, from a control outside the nest.
void OpenMotherTreePanel();
