/*
 * Edits a parsed copy of quests.json, writes it to a fresh stage and expects the load to fail with
 * a message that names the file and the broken rule.
 */
#include "scenes/balance/quest_table.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/stage.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

TEST(QuestTable, AFaultNamesItsPlace) {
    // Functions rather than pointers and values, because two of the faults remove an entry.
    // erase(4) drops the fifth quest, so that those after it move up one place.
    const std::pair<std::function<void(json&)>, const char*> faults[] = {
        {[](json& table) { table["quests"].erase(4); }, "order of the quests"},
        {[](json& table) { table["quests"].erase(12); }, "every quest once"},
        {[](json& table) { table["quests"][1]["scoreToUnlock"] = 3; }, "must be 1"},
        {[](json& table) { table["quests"][5]["scoreToUnlock"] = 0; }, "at least 1"},
        {[](json& table) { table["quests"][6]["reward"] = json::array(); }, "must pay something"},
        {[](json& table) { table["quests"][7]["reward"][0]["currency"] = "gold"; }, "must be one of"},
        {[](json& table) { table["quests"][0]["hint"] = "x"; }, "hint"},
    };
    for (const auto& [change, naming] : faults) {
        // Parsed anew for each case, so that no fault carries over into the next.
        json table = json::parse(std::ifstream(InstalledAssets() / "balance/quests.json"));
        change(table);
        Stage stage;
        stage.WriteAsset("balance/quests.json", table.dump());
        EXPECT_THAT(ErrorOf([] { QuestTable::Get(); }), testing::AllOf(HasSubstr("quests.json"), HasSubstr(naming)))
            << naming;
    }
}

}  // namespace
