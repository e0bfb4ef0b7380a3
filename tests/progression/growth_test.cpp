/*
 * Covers how cards grow in the nest: paying souls, waiting or spending water, and what is stored
 * at each step. A growth is described by a level, a start time and a flag, kept both on the device
 * and in the player's stored profile, and the tests check that these agree. The Nest fixture signs
 * in once per test and can reload the lobby at a later clock time, which replaces long waits. The
 * tests after it compare the bonuses promised on the panels with those the battle uses, and check
 * the texts for times and costs.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/preferences.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/levels/warden_data_evolve.h"
#include "profile/player_data.h"
#include "profile/profile_reader.h"
#include "profile/virtual_time_stamp.h"
#include "progression/growth/evolve.h"
#include "progression/growth/evolve_ancient.h"
#include "progression/growth/evolve_mother.h"
#include "progression/growth/evolve_warden.h"
#include "progression/growth/new_card.h"
#include "support/sign_in.h"

namespace {

// 72 seconds, which is also the 0.02 h that the duration text shows for it.
constexpr std::int64_t kSaberUnlockMs = 72'000;  // row 0 of its table

// Looks among all cards, including those that are hidden. The two kinds name their key
// differently, so if constexpr compiles only the branch that fits the card type. Throwing instead
// of returning null lets callers use the reference directly.
template <class Card>
Card& CardOf(auto key) {
    for (Card* card : FindAllByType<Card>(Among::all)) {
        if constexpr (std::is_same_v<Card, Evolve>) {
            if (card->Type() == key) return *card;
        } else {
            if (card->wardenCode == key) return *card;
        }
    }
    throw std::runtime_error("no such card");
}

// A player in the lobby, with souls and water to spend.
class Nest : public testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running without a signed-in game.
    void SetUp() override {
        ASSERT_EQ(SignIn(game), "Lobby");
        game.Frames(2);
    }

    // The profile is reached through a static pointer, so this game's engine is made current
    // before it is read. The helpers below do the same.
    PlayerDATA& Profile() {
        game.engine.MakeCurrent();
        return *PlayerDATA::playerData;
    }
    Evolve& Saber() {
        game.engine.MakeCurrent();
        return CardOf<Evolve>(DTtype::saberTree);
    }
    std::int64_t Now() {
        game.engine.MakeCurrent();
        return VirtualTimeStamp::virtualTimeStamp->timeStamp;
    }
    void OpenSaber() {
        game.Tap("OpenNest");
        game.Tap("saberTree");
    }
    // As if the app were closed and opened again, `later` ms afterwards.
    void ComeBack(std::int64_t later) {
        // The clock is moved before the scene loads, because the cards work out their remaining
        // time from it when the lobby starts.
        VirtualTimeStamp::virtualTimeStamp->SetBase(Now() + later);
        game.Load("Lobby");
        game.Frames(1);
    }
    // Gives -1 for a missing or non-integer node, which keeps it apart from a stored 0.
    int Db(const std::string& path) { return game.Db(path).AsInt().value_or(-1); }

    // 399 souls are one short of what the saber tree costs, so tests that want a growth raise the
    // number first.
    Game game{{.profile = VeteranWith(R"({"soulQty": 399, "waterQty": 5})")}};
};

TEST_F(Nest, AFreshProfileHasItsStartersGrownAndTheRestGreyOrHidden) {
    for (const auto* starter : {"defendingTree/arrowTree", "defendingTree/canonTree", "wardenType/spikeep",
                                "wardenType/steelant", "wardenType/spidone"}) {
        EXPECT_EQ(Db(Text(starter, "/lvl")), 1) << starter;
        EXPECT_EQ(game.Db(Text(starter, "/unlocked")).AsBool(), true) << starter;
    }
    for (const auto* locked : {"defendingTree/saberTree", "defendingTree/manaTree", "wardenType/hipporock"}) {
        EXPECT_EQ(Db(Text(locked, "/lvl")), 0) << locked;
        EXPECT_EQ(Db(Text(locked, "/timeStamp")), 0) << locked;
        EXPECT_EQ(game.Db(Text(locked, "/unlocked")).AsBool(), false) << locked;
    }
    for (const auto* special : {"defendingTree/mother", "ancient/ancientOfDefense", "ancient/ancientOfWarden"})
        EXPECT_EQ(Db(Text(special, "/lvl")), 1) << special;

    game.Tap("OpenNest");
    EXPECT_FALSE(game.Screen().FindControl("NewCard")) << "no card was revealed";
    EXPECT_TRUE(game.Screen().FindControl("saberTree"));
    // The mana tree is hidden rather than grey; it appears when the ancients have grown further.
    EXPECT_FALSE(game.Screen().FindControl("manaTree")) << "the first ancient level does not bring it";
    EXPECT_EQ(CardOf<Evolve>(DTtype::arrowTree).cardImg->material.grayscaleAmount, 0);
    EXPECT_GT(Saber().cardImg->material.grayscaleAmount, 0);
    EXPECT_EQ(Saber().cardLvlpanel->text, "Add to nest");
}

TEST_F(Nest, AGrowthIsPaidOnceAndWaterFinishesItOnceWhileItRuns) {
    OpenSaber();
    // The purchase is refused as a whole: no growth starts and no soul is taken.
    game.Tap("ButtonUpgrade");
    EXPECT_FALSE(Saber().isEvolving) << "one soul short";
    EXPECT_EQ(Profile().soulQty, 399);

    Profile().soulQty = 400;
    // The panel is closed and opened again after the balance was changed behind its back.
    game.Tap("CloseTreePanel");
    game.Tap("saberTree");
    game.Tap("ButtonUpgrade");
    ASSERT_TRUE(Saber().isEvolving);
    EXPECT_EQ(Profile().soulQty, 0);
    EXPECT_EQ(Db("soulQty"), 0);
    EXPECT_NEAR(static_cast<double>(game.Db("defendingTree/saberTree/timeStamp").AsLong().value_or(0)), Now(), 2000);

    Profile().soulQty = 800;
    // Calls the method directly, past the button, with enough souls for a second payment. The
    // check inside UpgradeIt has to hold by itself.
    Saber().UpgradeIt();
    EXPECT_EQ(Profile().soulQty, 800) << "a growth under way is not started again";

    game.Tap("waterCostButton");
    ASSERT_TRUE(game.UntilControl("ConfirmGrowth", 1));
    // Two confirmations before a frame has run, as from a double tap. The growth is still
    // unfinished at the second, yet only one of the five drops may go.
    Saber().ConfirmAccelGrowth();
    Saber().ConfirmAccelGrowth();
    EXPECT_EQ(Profile().waterQty, 4) << "a minute left costs a drop, paid once";
    game.Frames(1);
    EXPECT_EQ(Saber().currentUpgradeLvl, 1);
    // The start, the flag and the stored copy are all cleared together; a start left behind would
    // look like a growth at the next load.
    EXPECT_EQ(Preferences::GetString("saberTreetimeStamp"), "0");
    EXPECT_EQ(Preferences::GetInt("saberTreeevol"), 0);
    EXPECT_EQ(Db("defendingTree/saberTree/lvl"), 1);
    EXPECT_EQ(Db("defendingTree/saberTree/timeStamp"), 0);
    EXPECT_EQ(game.Db("defendingTree/saberTree/unlocked").AsBool(), true);
    EXPECT_EQ(Saber().cardImg->material.grayscaleAmount, 0);
    EXPECT_TRUE(game.UntilText("New card!", 1));

    // A confirmation that comes after the growth has ended must not charge again.
    Saber().ConfirmAccelGrowth();
    EXPECT_EQ(Profile().waterQty, 4) << "nothing grows now";
    game.Tap("NewCard");
    EXPECT_TRUE(game.Screen().FindControl("buttonAddToDeck")) << "the panel of the new card offers its deck";
}

TEST_F(Nest, TooLittleWaterFinishesNothingAndTakesNothing) {
    Profile().soulQty = 400;
    Profile().waterQty = 0;
    OpenSaber();
    game.Tap("ButtonUpgrade");
    game.Tap("waterCostButton");
    // The dialog can be confirmed with no water at all. The growth has to go on and the balance
    // must not fall below zero.
    game.Tap("ConfirmGrowth");
    game.Frames(1);
    EXPECT_TRUE(Saber().isEvolving);
    EXPECT_EQ(Profile().waterQty, 0);
}

TEST_F(Nest, AGrowthThatEndsBehindTheCardPanelLeavesTheCardItShowsAlone) {
    // Enough for both growths. The arrow tree starts first and therefore ends while the canon
    // tree's panel is open.
    Profile().soulQty = 800;
    game.Tap("OpenNest");
    game.Tap("arrowTree");
    game.Tap("ButtonUpgrade");
    game.Tap("CloseTreePanel");
    game.Tap("canonTree");
    game.Tap("ButtonUpgrade");
    ASSERT_TRUE(game.Screen().FindControl("waterCostButton"));
    game.engine.MakeCurrent();
    const Evolve& arrow = CardOf<Evolve>(DTtype::arrowTree);
    ASSERT_TRUE(game.RunUntil([&] { return arrow.currentUpgradeLvl == 2; }, 200));
    game.Frames(1);
    EXPECT_TRUE(game.Screen().FindControl("waterCostButton")) << "the canon tree grows on";
    EXPECT_FALSE(game.Screen().FindControl("ButtonUpgrade"));
    // The panel's shared texts must not take over the arrow tree's result. The canon card still
    // reads level 1, whereas the arrow tree's own label has moved on to 2.
    EXPECT_EQ(CardOf<Evolve>(DTtype::canonTree).cardLvl->text, "Level 1");
    EXPECT_EQ(arrow.cardLvlpanel->text, "Level 2") << "on the arrow tree's own card";
}

TEST_F(Nest, AGrowthGoesOnAcrossALaunchAndEndsAtOnceWhenItsTimeHasPassed) {
    Profile().soulQty = 400;
    OpenSaber();
    game.Tap("ButtonUpgrade");

    ComeBack(30'000);
    EXPECT_TRUE(Saber().isEvolving);
    // 72 s less the 30 s away leaves 42 s. The tolerance covers the frames run in between and the
    // clock's whole-second steps.
    EXPECT_NEAR(Saber().currentTimeRemainFloat, (kSaberUnlockMs - 30'000) / 1000, 1.5);

    // Together with the earlier 30 seconds this goes 102 seconds past the start, well over the 72
    // needed.
    ComeBack(kSaberUnlockMs);
    EXPECT_EQ(Saber().currentUpgradeLvl, 1);
    EXPECT_EQ(Profile().soulQty, 0) << "nothing paid twice";
    EXPECT_TRUE(game.UntilText("New card!", 1));
}

TEST_F(Nest, StoredStartsAndLevelsThatMakeNoSenseAreNoGrowth) {
    const struct {
        // A negative level is read as 0, while 99 is kept as it is and merely cannot grow. Text
        // that is no number, an empty start and a level beyond the table start nothing.
        int level;
        std::string stamp;
        int evolving;  // the flag of this device
        bool grows;
    } cases[] = {
        {0, "soon", 0, false},
        {0, "", 1, false},    // a flag without a start finishes nothing for free
        {99, "1", 0, false},  // past the table
        {-3, "0", 0, false},
        {0, "9999999999999", 0, true},  // ahead of the clock, from another device: it counts from now
    };
    for (const auto& [level, stamp, evolving, grows] : cases) {
        SCOPED_TRACE(stamp);
        // Writes the level, start and flag straight to the device, then reloads without moving the
        // clock, so the cards meet exactly this state.
        DTdatasEvolution::dTdatasEvolution->UpdateDTdataTracklingList(DTtype::saberTree, level, false);
        Preferences::SetString("saberTreetimeStamp", stamp);
        Preferences::SetInt("saberTreeevol", evolving);
        ComeBack(0);
        game.Frames(2);
        EXPECT_EQ(Saber().isEvolving, grows);
        EXPECT_EQ(Saber().currentUpgradeLvl, std::max(level, 0));
        if (grows) {
            // For the start ahead of the clock, the wait must not exceed the full 72 seconds,
            // however far ahead the stamp lies.
            EXPECT_LE(Saber().currentTimeRemainFloat, kSaberUnlockMs / 1000);
            EXPECT_EQ(Saber().waterCost, 1);
        }
        EXPECT_EQ(Profile().soulQty, 399);
    }
}

TEST_F(Nest, AnAncientWaitsForTheMotherTreeAndEachOfItsLevelsBringsCards) {
    Profile().soulQty = 5000;
    game.Tap("OpenNest");
    game.Tap("TabAncients");
    game.Tap("ancientOfDefense");
    ASSERT_TRUE(game.UntilText("Needs the Mother Tree at", 1));
    EXPECT_TRUE(game.Screen().Shows("Lvl 2"));
    game.Tap("ButtonUpgrade");
    EXPECT_EQ(Profile().soulQty, 5000) << "the mother tree is at level 1";
    game.Tap("CloseAncientPanel");
    game.Tap("ancientOfWarden");
    EXPECT_EQ(FindByType<EvolveAncient>()->dTcardName->text, "Ancient of Warden");

    // Higher ancient levels are set on the device and take effect at the reload: every warden card
    // and the mana tree then show up.
    Preferences::SetInt("ancientOfDefenselvl", 2);
    Preferences::SetInt("ancientOfWardenlvl", 3);
    ComeBack(0);
    for (WardenCode code : AllMembers<WardenCode>())
        EXPECT_TRUE(CardOf<EvolveWarden>(code).gameObject().ActiveInHierarchy()) << NameOf(code);
    EXPECT_TRUE(CardOf<Evolve>(DTtype::manaTree).gameObject().ActiveInHierarchy());
}

TEST_F(Nest, AnAncientsGrowthKeepsItsLevelUnderTheAncientsAndIsOverAtTheNextLoad) {
    Profile().soulQty = 1000;
    Profile().waterQty = 100;
    // The ancient may only grow to level 2 once the mother tree is there, so this lifts the
    // requirement without growing the mother tree.
    DTdatasEvolution::dTdatasEvolution->motherCurrentUpgradeLvl = 2;
    game.Tap("OpenNest");
    game.Tap("TabAncients");
    game.Tap("ancientOfDefense");
    game.Tap("ButtonUpgrade");
    EXPECT_NEAR(static_cast<double>(game.Db("defendingTree/ancientOfDefense/timeStamp").AsLong().value_or(0)), Now(),
                2000);
    // Searches anew at each call. The reload in ComeBack builds the scene again, so a card found
    // before it must not be used afterwards.
    const auto defense = [] {
        for (EvolveAncient* card : FindAllByType<EvolveAncient>(Among::all)) {
            if (card->Type() == AncientType::ancientOfDefense) return card;
        }
        throw std::runtime_error("no ancient of defense");
    };
    EvolveAncient& ancient = *defense();
    ASSERT_TRUE(ancient.isEvolving);
    ancient.AccelTheGrowth();
    ancient.ConfirmAccelGrowth();
    game.Frames(1);
    // The start was stored under defendingTree, but the new level belongs under ancient. Finishing
    // clears the start in both places and must not create a level under defendingTree.
    EXPECT_EQ(Db("ancient/ancientOfDefense/lvl"), 2);
    EXPECT_EQ(Db("ancient/ancientOfDefense/timeStamp"), 0);
    EXPECT_EQ(Db("defendingTree/ancientOfDefense/timeStamp"), 0);
    EXPECT_FALSE(game.Db("defendingTree/ancientOfDefense/lvl").Exists());

    // Spoils the device's copy with level 0 and an old start, then reads the profile again. The
    // stored values must win, or the finished growth would run a second time.
    Preferences::SetInt("ancientOfDefenselvl", 0);
    Preferences::SetString("ancientOfDefensetimeStamp", "1");
    ASSERT_EQ(ReadProfile(game.Db(""), Profile()), std::nullopt);
    EXPECT_EQ(Preferences::GetInt("ancientOfDefenselvl"), 2);
    EXPECT_EQ(Preferences::GetString("ancientOfDefensetimeStamp"), "0");
    ComeBack(0);
    EXPECT_EQ(defense()->currentUpgradeLvl, 2);
    EXPECT_FALSE(defense()->isEvolving);
}

TEST_F(Nest, ATreeCardWaitsForItsAncient) {
    Profile().soulQty = 5000;
    // At level 3 the next step needs a higher Ancient of Defense, so even 5000 souls do not buy
    // it.
    DTdatasEvolution::dTdatasEvolution->UpdateDTdataTracklingList(DTtype::arrowTree, 3, true);
    ComeBack(0);
    game.Tap("OpenNest");
    game.Tap("arrowTree");
    ASSERT_TRUE(game.UntilText("Needs the Ancient of Defense at", 1));
    game.Tap("ButtonUpgrade");
    EXPECT_EQ(Profile().soulQty, 5000);
}

TEST_F(Nest, TheMotherTreeGivesTheBaseALifeWhenItHasGrown) {
    Profile().soulQty = 800;
    game.Tap("OpenNest");
    game.Tap("TabAncients");
    game.Tap("soulCostButton");
    ASSERT_TRUE(game.UntilText("Upgrade to lvl 2?", 1));
    EXPECT_EQ(FindByType<EvolveMother>()->lifeValueTxt->text, "Life  15+1");
    game.Tap("ButtonUpgrade");
    EXPECT_EQ(Profile().soulQty, 0);
    EXPECT_FALSE(game.Screen().FindControl("CloseMotherPanel")) << "the panel closes as the growth starts";
    EXPECT_TRUE(game.Screen().FindControl("waterCostButton"));

    // An hour, enough for the growth to be over when the lobby loads.
    ComeBack(3'600'000);
    EXPECT_EQ(Db("defendingTree/mother/lvl"), 2);
    EXPECT_EQ(DTdatasEvolution::dTdatasEvolution->motherCurrentBonusLife, 1);
    OpenMotherTreePanel();
    // 16 is the 15+1 promised before the growth, now the current life, so the bar is about 94
    // percent full.
    EXPECT_FLOAT_EQ(FindByType<EvolveMother>()->lifeImgFill->fillAmount, 16.f / 17);
}

// The shipped configuration, where the operator has changed one bonus of the growth table.
std::string OperatorChanged(const std::string& key, int value) {
    auto config = nlohmann::json::parse(std::ifstream(InstalledAssets() / "balance/backend.json"));
    // Replaces one value under remote and leaves the rest as shipped. Only the returned text
    // differs; the file on disk is not touched.
    config["remote"][key] = value;
    return config.dump();
}

TEST(NestBonuses, ThePanelShowsTheBonusThatTheBattleGivesAtEveryLevel) {
    // Declared before the game, which keeps a pointer to it, so that it is destroyed after the
    // game.
    const SharedBackend backend(OperatorChanged("canonTree_lvl3BonusDmg_config", 40));
    Game game({.profile = VeteranWith(), .backend = &backend});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Run(12);  // the operator's values have come in
    DTdatasEvolution& trees = *DTdatasEvolution::dTdatasEvolution;
    for (DTtype type : AllMembers<DTtype>()) {
        Evolve& card = CardOf<Evolve>(type);
        const auto rows = static_cast<int>(card.typeToUpgrade.size());
        // Runs up to and including the last row, where nothing further can be gained.
        for (int level = 0; level <= rows; ++level) {
            SCOPED_TRACE(Text(NameOf(type), " at ", level));
            card.currentUpgradeLvl = level;
            card.DisplayUpgradeDefendingTree();
            const std::string shown = card.attackValueTxt->text;
            // The panel at one level promises the bonus of the next, so the device gets level + 1
            // before the battle values are read. With five rows, level 0 is compared with 1, level
            // 4 with 5, and level 5 stays at 5 through the clamp.
            Preferences::SetInt(NameOf(type) + "lvl", std::clamp(level + 1, 1, rows));
            trees.GetMyTreeCurrentLvl();
            const int damage = static_cast<int>(card.towerData->towerLvlData.front().maxDamage);
            EXPECT_TRUE(shown.ends_with(Text(damage, "+", trees.Of(type).bonus))) << shown;
        }
    }
    // Shows that the operator's 40 really arrived; without it the loop could have agreed on the
    // shipped values alone.
    EXPECT_EQ(trees.BonusAt(DTtype::canonTree, 3), 40);
    WardenDataEvolve& wardens = *WardenDataEvolve::wardenDataEvolve;
    for (WardenCode code : AllMembers<WardenCode>()) {
        EvolveWarden& card = CardOf<EvolveWarden>(code);
        const auto rows = static_cast<int>(card.wardenToUpgrade.size());
        // Stops one short of the row count, so level + 1 needs no clamp here.
        for (int level = 0; level < rows; ++level) {
            SCOPED_TRACE(Text(NameOf(code), " at ", level));
            card.currentUpgradeLvl = level;
            card.DisplayUpgradeDefendingTree();
            Preferences::SetInt(NameOf(code) + "lvl", level + 1);
            wardens.GetMyWardenCurrentLvl();
            EXPECT_EQ(card.lifeValueTxt->text,
                      Text(card.wardenData->creepLife, "+", wardens.Of(code).currentBonusLife));
        }
    }
    EvolveMother& mother = *FindByType<EvolveMother>();
    // Starts at 1, the level a fresh mother tree has, and ends where level + 1 is the last row.
    for (int level = 1; level < static_cast<int>(mother.motherLvl.size()); ++level) {
        mother.currentUpgradeLvl = level;
        mother.DisplayUpgradeMotherTree();
        Preferences::SetInt("motherlvl", level + 1);
        trees.GetMyTreeCurrentLvl();
        EXPECT_TRUE(mother.lifeValueTxt->text.ends_with(Text("+", trees.motherCurrentBonusLife))) << level;
    }
}

TEST(GrowthText, EachUnitStartsAtItsWholeValue) {
    // Values are cut off, not rounded: 90,061 s is 1 day, 1 hour and 61 s and shows "1d1h", while
    // 86,399.5 s stays at "23h59m" instead of jumping to a day.
    const std::pair<float, const char*> remaining[] = {
        {90'061, "1d1h"}, {86'400, "1d0h"}, {86'399.5f, "23h59m"}, {3'600, "1h0m"}, {3'599.9f, "59m59s"}, {249, "4m9s"},
    };
    for (const auto& [seconds, text] : remaining) EXPECT_EQ(GrowthText::Remaining(seconds), text) << seconds;
    // Exactly 24 hours is still written in hours, and days begin above that; 36.5 loses its half
    // hour. Very short times stop at 0.01, so a growth is not shown as taking no time.
    const std::pair<float, const char*> durations[] = {{36, "1d 12h"},   {36.5f, "1d 12h"},      {24, "24h"},
                                                       {8, "8h"},        {1.5f, "1.5h"},         {0.5f, "0.5h"},
                                                       {0.02f, "0.02h"}, {72 / 3600.f, "0.02h"}, {0.001f, "0.01h"}};
    for (const auto& [hours, text] : durations) EXPECT_EQ(GrowthText::Duration(hours), text) << hours;
    // The numbers fit one drop for each full six minutes: 59 minutes make 9 and two hours 20. Any
    // of the shorter waits costs at least one, and no time left costs nothing.
    const std::pair<float, int> drops[] = {{0, 0}, {5 * 60, 1}, {11 * 60, 1}, {59 * 60, 9}, {2 * 3600, 20}};
    for (const auto& [seconds, water] : drops) EXPECT_EQ(WaterToFinish(seconds), water) << seconds;
}

}  // namespace
