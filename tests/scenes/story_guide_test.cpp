/*
 * Checks how the guide's scripts are loaded and looked up. Broken edits of guide.json must be
 * refused with a message that names the file and mostly the path of the faulty step, and the
 * shipped scripts must be found by level and series.
 */
#include "scenes/balance/story_guide.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/asset_faults.h"
#include "support/stage.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

TEST(StoryGuide, AFaultInAScriptNamesTheFileAndThePlace) {
    struct Fault {
        std::string place;
        json value;
        std::string naming;
    };
    // A misspelled word such as confrim must be answered with the words allowed there, while wave
    // and crowd are known waits that fail for lack of their details. Pointers count from 0, so
    // /levels/8 would be a ninth level and /halfLevels/3 a fourth half level.
    const Fault faults[] = {
        {"/levels/0/0/say", "noSuchKey_id", "levels/0/0/say: is no key"},
        {"/levels/0/1/until/what", "oakTree", "arrowTree, saberTree"},
        {"/levels/0/2/until", "confrim", "must be one of none, ok"},
        {"/levels/0/2/until", "wave", "needs"},
        {"/levels/0/5/do/0", "startWaves", "startWave, startChrono"},
        {"/levels/0/1/show/0", "Hand", "BuildHand, SendHand"},
        {"/levels/0/6/seconds", 0, "above 0"},
        {"/levels/0/7", json::object({{"event", "silent"}}), "levels/0/7: never ends"},
        {"/levels/0/3/sya", "guide1Maze_id", "sya"},
        {"/levels/1/0/do", json::array({"startChrono"}), "levels/1/0: speaks of waves"},
        {"/levels/6/1/until/count", 3, "past the last stage"},
        {"/levels/5/2/until", "crowd", "needs"},
        {"/levels/8", json::array(), "levels/8: is a level that the story does not have"},
        {"/halfLevels/0/1/say", "noSuchKey_id", "halfLevels/0/1/say: is no key"},
        {"/halfLevels/3", json::array(), "halfLevels/3: is a level that the story does not have"},
    };
    for (const auto& [place, value, naming] : faults) {
        EXPECT_THAT(ErrorOfChanged("story/guide.json", {{place, value}}, [] { StoryGuide::Get(); }),
                    testing::AllOf(HasSubstr("guide.json"), HasSubstr(naming)))
            << place;
    }
}

TEST(StoryGuide, AThoughtWithNothingToWaitForWaitsForItsReading) {
    Stage stage;
    // Of gives a pointer that is null for a level without a script, so this line relies on level 1
    // having one.
    const std::vector<GuideStep>& first = *StoryGuide::Get().Of(1);
    EXPECT_EQ(first.front().until, GuideWait::ok);
    EXPECT_EQ(StoryGuide::Get().Of(9), nullptr) << "a level without a script";
    // Compares addresses: the second argument chooses the other series, whose first level must not
    // share this script.
    EXPECT_NE(StoryGuide::Get().Of(1, true), &first) << "each series has its own scripts";
}

}  // namespace
