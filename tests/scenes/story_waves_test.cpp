/*
 * Replaces or adds one value at a time in story_waves.json and expects the load to fail with a
 * message that names the file and the key, path or rule concerned. The rows cover both series, the
 * full levels and the half ones.
 */
#include "scenes/balance/story_waves.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/asset_faults.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

TEST(StoryWaves, AFaultInALevelNamesTheFileAndThePlace) {
    struct Fault {
        std::string place;
        json value;
        std::string naming;
    };
    // Misspelled keys such as cuont and aftr must be reported, not passed over. The last row adds
    // a half level with its fields filled in, so that the complaint is about the number of levels;
    // its pairs all begin with a string, which makes nlohmann build an object from them.
    const Fault faults[] = {
        {"/levels", json::array(), "at least one level"},
        {"/levels/0/waveCooldown", 0, "waveCooldown"},
        {"/levels/0/lives", 2.5, "lives"},
        {"/levels/0/waves", json::array(), "at least one wave"},
        {"/levels/0/waves/1", json::array(), "levels/0/waves/1: must name"},
        {"/levels/0/waves/2/0/warden", "dragon", "spikeep, steelant"},
        {"/levels/0/waves/3/1/count", -1, "count"},
        {"/levels/0/waves/0/0/cuont", 3, "cuont"},
        {"/levels/4/waves/2/after", 0, "after"},
        {"/levels/4/waves/2/wardens", json::array(), "levels/4/waves/2/wardens: must name"},
        {"/levels/4/waves/2/aftr", 3, "aftr"},
        {"/halfLevels/1/rival", "dragon", "halfLevels/1/rival: must be one of"},
        {"/halfLevels/3",
         {{"lives", 20}, {"startSparthen", 20}, {"rival", "leaf"}, {"rivalSparthen", 14}},
         "halfLevels: holds more levels than the series has"},
    };
    for (const auto& [place, value, naming] : faults) {
        EXPECT_THAT(ErrorOfChanged("balance/story_waves.json", {{place, value}}, [] { StoryWaves::Get(); }),
                    testing::AllOf(HasSubstr("story_waves.json"), HasSubstr(naming)))
            << place;
    }
}

}  // namespace
