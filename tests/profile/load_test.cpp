/*
 * Checks what a stored profile turns into on the device at sign-in, and what happens when part of
 * it cannot be read. The tests hand a JSON profile to a simulated game, sign in, and compare the
 * global PlayerDATA, the device preferences and the growth tracker with expected values. Those
 * results are reached through static pointers, so the game object has to stay in scope while a
 * test reads them. The last test follows the server clock from the stamp written at load through a
 * lost connection.
 */
#include <gmock/gmock.h>

#include "platform/device.h"
#include "platform/preferences.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/player_data.h"
#include "profile/virtual_time_stamp.h"
#include "services/game_services.h"
#include "support/sign_in.h"
#include "wire/data_json.h"

namespace {

using testing::ElementsAre;

// A game whose profile has just been loaded, or has failed to. It is still in the start scene.
struct Loaded : Game {
    explicit Loaded(const std::string& changes) : Game({.profile = ProfileWith(changes)}) {
        ChooseToSignIn(*this);
        // Loading can end in two ways, and a damaged profile leaves cloudConnected false, so
        // waiting for the connection alone would run into the five-second limit. The constructor
        // accepts either outcome; a test that needs one of them checks it itself.
        const auto ended = [] {
            return PlayerDATA::playerData->cloudConnected || PlayerDATA::playerData->loadProblem != LoadProblem::none;
        };
        EXPECT_TRUE(RunUntil(ended, 5));
    }
};

// Joins both decks into one comparable string, trees before the bar and wardens after it. A tree
// name is followed by a space and a warden name preceded by one, which gives "arrowTree canonTree
// | firebat".
std::string Decks() {
    std::string cards;
    for (const ItemData* tree : PlayerDATA::playerData->dTDeck) cards += NameOf(*tree->dTtype) + ' ';
    cards += '|';
    for (const EnnemyData* warden : PlayerDATA::playerData->wardenDeck) cards += ' ' + NameOf(warden->wardenCode);
    return cards;
}

TEST(ProfileLoad, FillsTheProfileThePreferencesAndTheQuests) {
    const Loaded game(R"({
        "soulQty": "12", "seedQty": 2, "waterQty": 3, "victoryNumb": 4, "defeatNumb": 5, "treeQty": 6,
        "victoryNumbHalf": 7, "defeatNumbHalf": 8,
        "Story": {"GrowSeed": true, "lvl2": true, "lvl8": true, "lvl9": true, "lvl3Half": true, "lvl4Half": true},
        "achievement": {"souls": {"currentScore": 9, "rewardGiven": true}, "protector": {"currentScore": 2}},
        "AdBonus": {"superAd": {"timeStamp": 1700000000001, "currentBonus": 1.5}},
        "playerLife": {"qty": 2, "timestamp": 1700000000002},
        "defendingTree": {"mother": {"lvl": 3, "timeStamp": 1700000000003},
                          "manaTree": {"lvl": 2, "timeStamp": 0, "unlocked": true}},
        "wardenType": {"wospper": {"lvl": 4, "timeStamp": 0, "unlocked": true}}})");
    const PlayerDATA& profile = *PlayerDATA::playerData;
    // soulQty is stored as the string "12" and still becomes the number 12. treeQty is 6 in the
    // JSON but is expected to stay 0, so that counter is not filled from the profile.
    EXPECT_THAT((std::array{profile.soulQty, profile.seedQty, profile.waterQty, profile.victoryNumb, profile.defeatNumb,
                            profile.treeQty, profile.victoryNumbHalf, profile.defeatNumbHalf}),
                ElementsAre(12, 2, 3, 4, 5, 0, 7, 8));
    // Slot i stands for level i + 1: lvl2 and lvl8 set slots 1 and 7, and lvl9 is dropped because
    // there are eight slots.
    EXPECT_THAT(profile.lvlArray, ElementsAre(false, true, false, false, false, false, false, true));
    // Numbered the same way, so lvl3Half sets the last slot and lvl4Half has none.
    EXPECT_THAT(profile.lvlHalfArray, ElementsAre(false, false, true));
    EXPECT_TRUE(profile.checkFirstSeed);
    EXPECT_EQ(profile.currentBonusTimeStamp, 1700000000001);
    EXPECT_EQ(profile.currentRewardBonus, 1.5f);
    EXPECT_EQ(profile.currentPlayerLife, 2);
    EXPECT_EQ(profile.lifeTimeStamp, 1700000000002);
    EXPECT_EQ(GameServices::gameServices->Quest(QuestName::protector).scoreToPost, 2);

    // The protector entry has no rewardGiven, which counts as false and is stored as 0. A missing
    // currentScore is not forgiven like this, as the damaged cases below show.
    const std::pair<const char*, int> preferences[] = {{"soulsreward", 1}, {"protectorreward", 0},
                                                       {"motherlvl", 3},   {"manaTreeunlocked", 1},
                                                       {"wospperlvl", 4},  {"wospperunlocked", 1}};
    for (const auto& [key, value] : preferences) EXPECT_EQ(Preferences::GetInt(key), value) << key;
    EXPECT_EQ(Preferences::GetString("mothertimeStamp"), "1700000000003");
    // The expected order is manaTree before mother, the reverse of the JSON above. The mother
    // entry has no unlocked flag and is tracked as false.
    EXPECT_THAT(
        DTdatasEvolution::dTdatasEvolution->dtDataTrackingList,
        ElementsAre(testing::FieldsAre("manaTree", 2, 0, true), testing::FieldsAre("mother", 3, 1700000000003, false)));
    EXPECT_EQ(DTdatasEvolution::dTdatasEvolution->motherCurrentUpgradeLvl, 3);
}

// The two decks fall back separately: storing one leaves the other at its default. A stored deck
// replaces its default instead of adding to it, and the unknown name oak is skipped without
// stopping the load.
TEST(ProfileLoad, EachDeckThatIsNotStoredIsTheDefault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{}", "arrowTree canonTree | spikeep steelant spidone"},
        {R"({"Deck": {"wardenDeck": {"firebat": true}}})", "arrowTree canonTree | firebat"},
        {R"({"Deck": {"defendingTreeDeck": {"manaTree": true, "oak": true}}})", "manaTree | spikeep steelant spidone"},
    };
    for (const auto& [changes, decks] : cases) {
        const Loaded game(changes);
        EXPECT_EQ(Decks(), decks);
        EXPECT_EQ(PlayerDATA::playerData->currentPlayerLife, 5);
    }
}

TEST(ProfileLoad, WithoutADeckOnlyAStoredSaberLevelStands) {
    const std::pair<const char*, int> cases[] = {{R"({"defendingTree": {"saberTree": {"lvl": 4, "timeStamp": 0}}})", 4},
                                                 {"{}", 0}};
    for (const auto& [changes, level] : cases) {
        Game game({.profile = VeteranWith(changes)});
        // Plants a stale level on the device before sign-in. The load has to replace the 9 with
        // the stored 4, or with 0 when the profile has no saberTree.
        Preferences::SetInt("saberTreelvl", 9);
        ChooseToSignIn(game);
        ASSERT_TRUE(game.UntilScene("Connection", 10));
        EXPECT_EQ(Preferences::GetInt("saberTreelvl"), level);
    }
}

// The level comes from the entry under ancient and the start from the one under defendingTree,
// although the first entry has a timeStamp of its own, 0.
TEST(ProfileLoad, AnAncientsFirstGrowthGoesOnAfterARestart) {
    const Loaded game(R"({"ancient": {"ancientOfWarden": {"lvl": 1, "timeStamp": 0}},
                          "defendingTree": {"ancientOfWarden": {"timeStamp": 1700000000000}}})");
    EXPECT_EQ(Preferences::GetInt("ancientOfWardenlvl"), 1);
    EXPECT_EQ(Preferences::GetString("ancientOfWardentimeStamp"), "1700000000000");
}

// Older profiles raised an ancient's level beside the trees'; the level under `ancient` is the one written now.
TEST(ProfileLoad, AnAncientKeepsTheHigherOfItsTwoStoredLevels) {
    // The level is the larger of the two stored ones, 1 and 4 giving 4, 5 and 4 giving 5. With no
    // level or no entry under defendingTree, the one under ancient stands, and the start is then
    // "0" unless defendingTree holds one.
    struct Case {
        const char* changes;
        int level;
        const char* start;
    };
    const Case cases[] = {
        {R"({"ancient": {"ancientOfDefense": {"lvl": 1, "timeStamp": 0}},
             "defendingTree": {"ancientOfDefense": {"lvl": 4, "timeStamp": 0}}})",
         4, "0"},
        {R"({"ancient": {"ancientOfDefense": {"lvl": 5, "timeStamp": 0}},
             "defendingTree": {"ancientOfDefense": {"lvl": 4, "timeStamp": 0}}})",
         5, "0"},
        {R"({"ancient": {"ancientOfDefense": {"lvl": 3, "timeStamp": 0}},
             "defendingTree": {"ancientOfDefense": {"timeStamp": 0}}})",
         3, "0"},
        {R"({"ancient": {"ancientOfDefense": {"lvl": 3, "timeStamp": 0}}})", 3, "0"},
        {R"({"ancient": {"ancientOfDefense": {"lvl": 2, "timeStamp": 0}},
             "defendingTree": {"ancientOfDefense": {"timeStamp": 1700000000000}}})",
         2, "1700000000000"},
    };
    for (const Case& stored : cases) {
        const Loaded game(stored.changes);
        EXPECT_EQ(Preferences::GetInt("ancientOfDefenselvl"), stored.level) << stored.changes;
        EXPECT_EQ(Preferences::GetString("ancientOfDefensetimeStamp"), stored.start) << stored.changes;
        EXPECT_EQ(DTdatasEvolution::dTdatasEvolution->ancientDTcurrentUpgradeLvl, stored.level);
        // An ancient may have an entry under defendingTree, but it must not be tracked as if it
        // were a tree.
        EXPECT_THAT(DTdatasEvolution::dTdatasEvolution->dtDataTrackingList,
                    testing::Not(testing::Contains(testing::Field(&DTDatasTracking::dTtype, "ancientOfDefense"))));
    }
}

// A key that is absent may be fine, but one that is present with the wrong type is damage: null,
// text that is no number, 3000000000, which exceeds a 32-bit int, or 1 where a bool belongs. An
// entry that is only half there is damage too, and the path then names the missing child.
TEST(ProfileLoad, StopsAtADamagedNodeAndWritesNothing) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"soulQty": null})", "soulQty"},
        {R"({"seedQty": "many"})", "seedQty"},
        {R"({"waterQty": 3000000000})", "waterQty"},
        {R"({"Story": {"GrowSeed": 1}})", "Story/GrowSeed"},
        {R"({"achievement": {"souls": {"rewardGiven": true}}})", "achievement/souls/currentScore"},
        {R"({"AdBonus": {"superAd": {"timeStamp": 1}}})", "AdBonus/superAd/currentBonus"},
        {R"({"wardenType": {"spikeep": {"lvl": 2}}})", "wardenType/spikeep/timeStamp"},
        {R"({"playerLife": {"qty": 2}})", "playerLife/timestamp"},
    };
    for (const auto& [changes, node] : cases) {
        Loaded game(changes);
        EXPECT_FALSE(PlayerDATA::playerData->cloudConnected);
        EXPECT_EQ(PlayerDATA::playerData->damagedNode, node);
        // Compares the whole stored profile, so a partial load that wrote back even one default
        // would show up here.
        EXPECT_EQ(game.Db(""), ParseJson(ProfileWith(changes)));
    }
}

TEST(ServerClock, RunsInWholeSecondsFromTheFreshStampAlsoAcrossALostLink) {
    Loaded game(R"({"currentTimeStamp": 1000, "Story": {"lvl3": true}})");
    const VirtualTimeStamp& clock = *VirtualTimeStamp::virtualTimeStamp;
    // The profile held 1000, so a value close to the device's time shows that the load wrote a new
    // stamp.
    const std::int64_t stamp = game.Db("currentTimeStamp").AsLong().value();
    EXPECT_NEAR(stamp, Device::UnixMilliseconds(), 500);
    game.Run(2.5);
    // After 2.5 seconds only the two full ones count. The extra half second also keeps the check
    // away from the moment of a tick.
    EXPECT_EQ(clock.timeStamp, stamp + 2000);
    game.NetDown();
    game.Run(1);
    game.NetUp();
    game.Run(2);
    // In all 2.5 + 1 + 2 = 5.5 seconds have run, which gives 5000. The second without a connection
    // is included, so the clock neither stops nor restarts.
    EXPECT_EQ(clock.timeStamp, stamp + 5000);
}

}  // namespace
