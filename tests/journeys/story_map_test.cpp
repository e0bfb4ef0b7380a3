#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/preferences.h"
#include "profile/player_data.h"
#include "support/guide.h"
#include "support/sign_in.h"
#include "support/stage.h"

// A player opens the world map from the lobby, picks the first level, won before, wins it again, and finds it kept on
// the map: the stars of both wins, the open chest, the levels opened before.

namespace {

// The story with a first level short enough to be won in seconds: one warden walks to the base, which loses a life to
// it.
std::string ShortStory() {
    nlohmann::json story = nlohmann::json::parse(std::ifstream(InstalledAssets() / "balance/story_waves.json"));
    story["levels"][0] = nlohmann::json::parse(
        R"({"waveCooldown": 1, "lives": 15, "startSparthen": 20, "waves": [[{"warden": "spikeep", "count": 1}]]})");
    return story.dump();
}
constexpr double kWalkAndFade = 60;

int Pref(Driver& game, const std::string& key) {
    game.engine.MakeCurrent();
    return Preferences::GetInt(key);
}

TEST(StoryMapJourney, ALevelPickedOnTheMapIsReplayedAndKeptForThatLevel) {
    Game game({.profile = VeteranWith(), .assets = {{"balance/story_waves.json", ShortStory()}}});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Tap("OpenStory");
    ASSERT_TRUE(game.UntilScene("WorldMap", 5));
    game.Run(2.5);
    EXPECT_TRUE(game.Screen().FindControl("Level3")) << "the profile's victories open the map on a new device";
    EXPECT_TRUE(game.Screen().FindControl("Level4")) << "the next to win";
    EXPECT_FALSE(game.Screen().FindControl("Level5"));
    EXPECT_EQ(Pref(game, "world"), 4);
    Preferences::SetInt("W1star2", 1);  // from the first win, whose base no warden reached

    game.Tap("Level1");
    ASSERT_TRUE(game.UntilControl("PlayLevel", 5));
    game.Tap("PlayLevel");
    ASSERT_TRUE(game.UntilScene("Story", 5));
    SkipTheGuide(game);
    ASSERT_TRUE(game.UntilControl("Continue", kWalkAndFade));
    game.Tap("Continue");
    ASSERT_TRUE(game.UntilControl("OpenChest", 3));
    EmptyTheChest(game, "StoryChestContinue");
    ASSERT_TRUE(game.UntilScene("WorldMap", 5)) << "a level picked on the map leads back to it";
    game.Run(2.5);

    for (const char* star : {"W1star1", "W1star2", "W1star3"}) EXPECT_EQ(Pref(game, star), 1) << star;
    for (const char* other : {"W2star1", "W_half1star1"}) EXPECT_EQ(Pref(game, other), 0) << other;
    EXPECT_TRUE(game.Db("Story/lvl1").AsBool().value_or(false));
    EXPECT_FALSE(game.Db("Story/lvl1Half").Exists());
    EXPECT_EQ(Pref(game, "world"), 4) << "a replay closes nothing";
    EXPECT_TRUE(game.Screen().FindControl("Level3"));
}

}  // namespace
