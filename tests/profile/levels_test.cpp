#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "profile/levels/connect_config.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/levels/warden_data_evolve.h"
#include "support/sign_in.h"

namespace {

constexpr auto kTrees = DTdatasEvolution::dTdatasEvolution;

TEST(Levels, WithoutTheBackendEachTreeReadsItsOwnDefaultTable) {
    Game game;
    game.NetDown();
    // The growth table's; level 11 and level 0 are outside it, and keep the bonus before.
    for (const auto& [level, bonus] : {std::pair{2, 1}, {3, 2}, {10, 6}, {11, 6}, {0, 6}, {1, 0}}) {
        Preferences::SetInt("saberTreelvl", level);
        kTrees->GetMyTreeCurrentLvl();
        EXPECT_EQ(kTrees->BonusDamage(TreeCode::saberTree), bonus) << level;
        EXPECT_EQ(kTrees->BonusDamage(TreeCode::arrowTree), 0);
    }
}

TEST(Levels, RemoteValuesThatComeLateReachTheBonusesAfterTenSeconds) {
    const SharedBackend backend(R"({"version": "1", "boards": [], "computerNames": [], "remote": {
        "botMaxWait_config": 8, "canonTree_lvl3BonusDmg_config": 40, "motherTree_lvl5BonusLife_config": 50,
        "wosper_lvl1BonusLife_config": 60}})");
    Game game({.backend = &backend});
    game.NetDown();
    for (const auto& [key, level] :
         {std::pair{"canonTreelvl", 3}, {"arrowTreelvl", 3}, {"motherlvl", 5}, {"wospperlvl", 1}}) {
        Preferences::SetInt(key, level);
    }
    kTrees->GetMyTreeCurrentLvl();
    game.Run(20);
    EXPECT_EQ(ConnectConfig::connectConfig->maxWait, 5);

    game.NetUp();
    game.Run(9);
    EXPECT_EQ(ConnectConfig::connectConfig->minWait, 0);
    EXPECT_EQ(ConnectConfig::connectConfig->maxWait, 8);
    EXPECT_EQ(kTrees->canonCurrentBonusDmg, 2);
    game.Run(2);
    EXPECT_EQ(kTrees->canonCurrentBonusDmg, 40);
    EXPECT_EQ(kTrees->arrowCurrentBonusDmg, 0) << "a key that the backend lacks counts as 0";
    EXPECT_EQ(kTrees->motherCurrentBonusLife, 50);
    EXPECT_EQ(WardenDataEvolve::wardenDataEvolve->Of(WardenCode::wospper).currentBonusLife, 60);
}

TEST(Levels, ATreeIsTrackedOnce) {
    Game game;
    kTrees->AddToList(DTtype::manaTree, 2, false);
    kTrees->AddToList(DTtype::manaTree, 7, true);
    EXPECT_EQ(kTrees->dtDataTrackingList.size(), 1);
    kTrees->UpdateDTdataTracklingList(DTtype::arrowTree, 9, true);
    EXPECT_EQ(kTrees->GetDTLvl(DTtype::manaTree), 2);
    kTrees->UpdateDTdataTracklingList(DTtype::manaTree, 3, true);
    EXPECT_EQ(kTrees->GetDTLvl(DTtype::manaTree), 3);
    EXPECT_EQ(kTrees->GetDTLvl(DTtype::arrowTree), 0);
}

}  // namespace
