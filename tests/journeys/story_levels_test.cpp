#include <gtest/gtest.h>

#include "platform/preferences.h"
#include "platform/text_format.h"
#include "scenes/balance/story_waves.h"
#include "support/sign_in.h"
#include "support/story_play.h"

// A player who has won the first three levels opens the world map from the lobby and plays levels 4 to 8 in turn, each
// picked on the map by the pointer, doing what its guide says; each victory is kept, with its stars, and opens the
// next.

namespace {

constexpr float kQuickBattle = 300;  // seconds: the third star's bound

int Pref(Driver& game, const std::string& key) {
    game.engine.MakeCurrent();
    return Preferences::GetInt(key);
}

TEST(StoryLevelsJourney, LevelsFourToEightArePlayedFromTheMapAndEachOpensTheNext) {
    constexpr int kFirst = 4, kLast = 8;
    Game game({.profile = ProfileAfterLevel(kFirst - 1), .seed = 5});
    ASSERT_EQ(SignIn(game), "Lobby");
    for (int level = kFirst; level <= kLast; ++level) {
        SCOPED_TRACE(Text("level ", level));
        EXPECT_FALSE(game.Db(Text("Story/lvl", level)).Exists());
        const LevelPlayed played = PlayFromTheMap(game, level, level);
        EXPECT_TRUE(game.Db(Text("Story/lvl", level)).AsBool().value_or(false));
        game.engine.MakeCurrent();
        const bool untouched = played.livesLeft == StoryWaves::Get().levels.at(level - 1).lives;
        EXPECT_EQ(Pref(game, Text("W", level, "star1")), 1);
        EXPECT_EQ(Pref(game, Text("W", level, "star2")), untouched ? 1 : 0);
        EXPECT_EQ(Pref(game, Text("W", level, "star3")), played.seconds < kQuickBattle ? 1 : 0);
        EXPECT_EQ(Pref(game, "world"), level + 1);
        game.Run(2.5);
        if (level < kLast) {
            EXPECT_TRUE(game.Screen().FindControl(Text("Level", level + 1))) << "the next is open";
        }
    }
}

}  // namespace
