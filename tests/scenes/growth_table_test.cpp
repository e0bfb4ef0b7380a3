/*
 * Checks the growth table from three sides: broken edits of growth.json must be refused with a
 * telling message, the pace of the shipped rows must suit a new player, and the shipped remote
 * values must equal the table's warden bonuses. The first test goes through ErrorOfChanged, which
 * is handed the edits and the load to try. The other two read the installed assets as they are.
 */
#include "scenes/balance/growth_table.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/asset_faults.h"
#include "support/stage.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

constexpr int kVictorySouls = 400;
// In hours, because it is compared with evolveHours: 5 / 60 is about 0.083. Without the f the
// division would be done in integers and give 0.
constexpr float kFewMinutes = 5.f / 60;

TEST(GrowthTable, AFaultNamesItsPlaceAndWhyNoOneCouldPlayPastIt) {
    struct Fault {
        // A list, because a fault can need several edits at once: the spikeep case rewrites the
        // reveals of two levels together.
        std::vector<std::pair<std::string, json>> changes;
        std::string naming;
    };
    const Fault faults[] = {
        {{{"/mother/2/trees", 1}}, "nothing earns trees"},
        {{{"/trees/manaTree/4/ancient", 9}}, "above the top one"},
        {{{"/ancients/ancientOfWarden/1/mother", 6}}, "above the top one"},
        {{{"/ancients/ancientOfDefense/1/reveals", json::array()}}, "never brings manaTree"},
        {{{"/ancients/ancientOfDefense/2/reveals", {"arrowTree"}}}, "arrowTree twice"},
        {{{"/ancients/ancientOfWarden/0/reveals", {"steelant", "spidone", "wospper"}},
          {"/ancients/ancientOfWarden/1/reveals", {"spikeep", "ironcroc", "firebat"}}},
         "spikeep starts in the nest"},
        {{{"/trees/canonTree/0/bonus", 2}}, "bonus"},
        {{{"/wardens/firebat/3/hours", 0}}, "above 0"},
        {{{"/ancients/ancientOfDefense/1/hours", 1.5}}, "whole number"},
        {{{"/wardens/spikeep/2/souls", -400}}, "whole number"},
        {{{"/trees/saberTree", json::array()}}, "must have a row"},
        {{{"/trees/oakTree", json::array()}}, "names nothing known"},
    };
    for (const auto& [changes, naming] : faults) {
        EXPECT_THAT(ErrorOfChanged("balance/growth.json", {changes.begin(), changes.end()}, [] { GrowthTable::Get(); }),
                    testing::AllOf(HasSubstr("growth.json"), HasSubstr(naming)))
            << changes.front().first;
    }
}

// A new player grows a first card within minutes, for about one victory's souls; the last levels take hours.
TEST(GrowthTable, TheFirstGrowthsTakeMinutesAndAVictoryTheLastHours) {
    Stage stage;
    const GrowthTable& table = GrowthTable::Get();
    // A card at level n grows by the row at index n, so first is also the card's starting level.
    // Only that row has to be cheap and quick; the last one has to take at least twelve hours. A
    // table too short for first makes at() throw instead of reading past the end.
    const auto paced = [](const auto& rows, int first) {
        const auto& row = rows.at(first);
        EXPECT_LE(row.soulsCost, kVictorySouls);
        EXPECT_LE(row.evolveHours, kFewMinutes);
        EXPECT_GE(rows.back().evolveHours, 12);
    };
    // The starters begin at level 1; the others that the first ancient level brings, at 0.
    for (DTtype tree : {DTtype::arrowTree, DTtype::canonTree}) paced(table.trees.at(tree), 1);
    paced(table.trees.at(DTtype::saberTree), 0);
    for (WardenCode warden : {WardenCode::spikeep, WardenCode::steelant, WardenCode::spidone})
        paced(table.wardens.at(warden).rows, 1);
    paced(table.wardens.at(WardenCode::wospper).rows, 0);
}

// The operator's shipped warden values are those of the table, so that a warden's bonus life does not change when
// they come in.
TEST(GrowthTable, TheShippedRemoteWardenBonusesAreTheTables) {
    Stage stage;
    const GrowthTable& table = GrowthTable::Get();
    const json remote = json::parse(std::ifstream(InstalledAssets() / "balance/backend.json"))["remote"];
    // Levels count from 1 and the vector from 0, so level 3 compares byLevel[2] with the key that
    // ends in _lvl3BonusLife_config. A key that the remote values lack reads as -1 and so fails
    // against any real bonus.
    const auto same = [&](const std::string& word, const char* bonus, const std::vector<int>& byLevel, int first) {
        for (int level = first; level <= static_cast<int>(byLevel.size()); ++level) {
            const std::string key = Text(word, "_lvl", level, bonus, "_config");
            EXPECT_EQ(remote.value(key, -1), byLevel[level - 1]) << key;
        }
    };
    for (const auto& [code, card] : table.wardens) {
        // The remote keys spell this warden with a single p, unlike its code, so its word cannot
        // come from NameOf.
        same(code == WardenCode::wospper ? "wosper" : NameOf(code), "BonusLife", card.bonus, 1);
    }
}

}  // namespace
