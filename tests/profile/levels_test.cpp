/*
 * Checks how stored levels turn into bonuses, first from the built-in tables and then from remote
 * values, and how tree levels are tracked. Levels are written to the preferences, and
 * GetMyTreeCurrentLvl has to be called before the bonuses reflect them.
 */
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
    // Level 11 and level 0 are outside the table, and keep the bonus before.
    for (const auto& [level, bonus] : {std::pair{2, 1}, {3, 2}, {4, 3}, {10, 3}, {11, 3}, {0, 3}, {1, 0}}) {
        Preferences::SetInt("saberTreelvl", level);
        kTrees->GetMyTreeCurrentLvl();
        EXPECT_EQ(kTrees->BonusDamage(TreeCode::saberTree), bonus) << level;
        // The other tree's key has not been set, so a shared table or key would show here.
        EXPECT_EQ(kTrees->BonusDamage(TreeCode::arrowTree), 0);
    }
    struct Default {
        const char* key;
        TreeCode tree;
        // Starts at level 2, so the third entry is the bonus at level 4.
        std::vector<int> fromLevel2;
    };
    const Default defaults[] = {
        {"arrowTreelvl", TreeCode::arrowTree, {1, 2, 2, 3, 3, 3, 3, 3, 3}},
        {"canonTreelvl", TreeCode::canonTree, {2, 3, 7, 7, 7, 7, 7, 7, 7}},
        {"manaTreelvl", TreeCode::manaTree, {2, 4, 6, 6, 6, 6, 6, 6, 6}},
    };
    for (const Default& tree : defaults) {
        std::vector<int> read;
        for (int level = 2; level <= 10; ++level) {
            Preferences::SetInt(tree.key, level);
            kTrees->GetMyTreeCurrentLvl();
            read.push_back(kTrees->BonusDamage(tree.tree));
        }
        EXPECT_EQ(read, tree.fromLevel2) << tree.key;
    }
    std::vector<int> mother;
    for (int level = 1; level <= 5; ++level) {
        Preferences::SetInt("motherlvl", level);
        kTrees->GetMyTreeCurrentLvl();
        mother.push_back(kTrees->motherCurrentBonusLife);
    }
    EXPECT_EQ(mother, (std::vector<int>{0, 1, 2, 3, 4}));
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
    // Without a connection the default stays, even after 20 seconds.
    EXPECT_EQ(ConnectConfig::connectConfig->maxWait, 5);

    game.NetUp();
    // The wait times take the remote value within 9 seconds, while the canon bonus still has its
    // default of 3 for level 3. Two more seconds pass the ten-second mark, and the bonuses change.
    game.Run(9);
    EXPECT_EQ(ConnectConfig::connectConfig->minWait, 0);
    EXPECT_EQ(ConnectConfig::connectConfig->maxWait, 8);
    EXPECT_EQ(kTrees->canonCurrentBonusDmg, 3);
    game.Run(2);
    EXPECT_EQ(kTrees->canonCurrentBonusDmg, 40);
    // The built-in table would give 2 at level 3, so the defaults no longer apply once the backend
    // has answered.
    EXPECT_EQ(kTrees->arrowCurrentBonusDmg, 0) << "a key that the backend lacks counts as 0";
    EXPECT_EQ(kTrees->motherCurrentBonusLife, 50);
    EXPECT_EQ(WardenDataEvolve::wardenDataEvolve->Of(WardenCode::wospper).currentBonusLife, 60);
}

TEST(Levels, ATreeIsTrackedOnce) {
    Game game;
    kTrees->AddToList(DTtype::manaTree, 2, false);
    // A second add for the same tree is ignored, level included, so it stays at 2.
    kTrees->AddToList(DTtype::manaTree, 7, true);
    EXPECT_EQ(kTrees->dtDataTrackingList.size(), 1);
    // Updating a tree that is not tracked neither adds it nor touches another one; its level reads
    // as 0.
    kTrees->UpdateDTdataTracklingList(DTtype::arrowTree, 9, true);
    EXPECT_EQ(kTrees->GetDTLvl(DTtype::manaTree), 2);
    kTrees->UpdateDTdataTracklingList(DTtype::manaTree, 3, true);
    EXPECT_EQ(kTrees->GetDTLvl(DTtype::manaTree), 3);
    EXPECT_EQ(kTrees->GetDTLvl(DTtype::arrowTree), 0);
}

}  // namespace
