#include <gtest/gtest.h>

#include "battle/player_info.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "progression/results/victory.h"
#include "scenes/balance/card_set.h"
#include "scenes/balance/reward_lists.h"
#include "support/guide.h"
#include "support/scripted_player.h"
#include "support/sign_in.h"
#include "support/spells.h"
#include "support/story_play.h"

// A player past the first story levels opens the world map from the lobby, turns to the half trail and wins its three
// levels in turn, by the pointer and by doing what the guide says. Each victory is kept for the half ground alone,
// pays its chest and opens the next stop; the last opens the lobby's half-ground battles.

namespace {

constexpr std::uint64_t kPlayerSeed = 3;

int Pref(Driver& game, const std::string& key) {
    game.engine.MakeCurrent();
    return Preferences::GetInt(key);
}

int Souls(Driver& game) {
    return game.Db("soulQty").AsInt().value_or(-1);
}

int ChestSouls(Driver& game, int level) {
    game.engine.MakeCurrent();
    int souls = 0;
    for (const RewardTypeList& entry : RewardLists::Get().storyHalf.at(level - 1))
        souls += entry.itemReward == RewardTypeList::ItemReward::soulQty ? entry.rewardQty : 0;
    return souls;
}

// Whether the lobby's half-ground mode can be pressed; the choice of modes is closed again.
bool HalfModeOpen(Driver& game) {
    game.Tap("BattleButton");
    game.Frames(2);
    const bool open = game.Screen().FindControl("ModeHalf") != nullptr;
    const bool lockSays = game.Screen().Shows(TextLocaliserUI::TranslateDynamically("lockHalfMode_id"));
    EXPECT_NE(open, lockSays) << "the lock says why, only while it holds";
    game.Tap("CloseChooseMode");
    game.Frames(2);
    return open;
}

// Whether a tap on the player's tree by the bridge opens its panel, which the guide's gate allows; it is closed again.
bool TreeOpens(Driver& game) {
    OpenTreePanel(game, kByTheBridge);
    game.Frames(2);
    const bool open = game.Screen().FindControl("Trash") != nullptr;
    if (open) game.Tap("CloseTreePanel");
    return open;
}

TEST(HalfStoryJourney, ThePlayerWinsTheThreeHalfGroundLevelsFromTheMapAndOpensTheHalfGroundBattles) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    EXPECT_FALSE(HalfModeOpen(game)) << "before half level 3";
    game.Tap("OpenStory");
    ASSERT_TRUE(game.UntilScene("WorldMap", 5));
    game.Run(2.5);  // the map's curtain
    game.Tap("TabHalfTrail");
    game.Frames(2);
    EXPECT_FALSE(game.Screen().FindControl("Level2")) << "the half trail opens in order";

    for (int number = 1; number <= 3; ++number) {
        SCOPED_TRACE(Text("half level ", number));
        const int souls = Souls(game);
        game.Tap(Text("Level", number));
        ASSERT_TRUE(game.UntilControl("PlayLevel", 5));
        game.Tap("PlayLevel");
        ASSERT_TRUE(game.UntilScene("Story", 5));
        game.engine.MakeCurrent();
        ASSERT_EQ(PlayerInfo::playerInfo->groundType, GroundType::half);
        const std::string rival = PlayerInfo::playerInfo->myOpponentName;
        ASSERT_TRUE(game.UntilControl("GuideOk", 10)) << "the curtain lifts on the guide";
        EXPECT_TRUE(game.Screen().Shows(rival)) << "the rival's base bears its name, in sight across the river";

        Lessons lessons = HalfLessons(game, number);
        PlayTheLessonsThenWin(game, std::move(lessons.deeds), lessons.lastWords, kPlayerSeed,
                              [&] { EXPECT_TRUE(TreeOpens(game)) << "after the lessons the trees can be upgraded"; });
        TakeTheChest(game);
        ASSERT_TRUE(game.UntilScene("WorldMap", 5)) << "a level picked on the map leads back to it";

        EXPECT_TRUE(game.Db(Text("Story/lvl", number, "Half")).AsBool().value_or(false));
        EXPECT_EQ(Pref(game, Text("W_half", number, "star1")), 1);
        EXPECT_EQ(Pref(game, Text("W", number, "star1")), 0) << "no full-ground star";
        EXPECT_EQ(Pref(game, "worldHalf"), number + 1);
        EXPECT_EQ(Pref(game, "world"), 4) << "the full trail stays as it was";
        EXPECT_EQ(Souls(game), souls + ChestSouls(game, number)) << "the level's chest";
        game.engine.MakeCurrent();
        EXPECT_EQ(PlayerDATA::playerData->lvlHalfArray.at(number - 1), true);
        const std::vector<bool>& full = PlayerDATA::playerData->lvlArray;
        EXPECT_EQ(std::ranges::count(full, true), 3) << "no full-ground level was won";

        game.Run(2.5);
        game.engine.MakeCurrent();
        const Ref<GameObject> trail = FindByName("HalfTrail");
        EXPECT_TRUE(trail && trail->ActiveInHierarchy()) << "the map opens on the trail of the level";
        if (number < 3) {
            EXPECT_TRUE(game.Screen().FindControl(Text("Level", number + 1))) << "the next stop opens";
        }
    }

    game.Tap("BackToLobby");
    ASSERT_TRUE(game.UntilScene("Lobby", 5));
    game.Run(1);
    EXPECT_TRUE(HalfModeOpen(game)) << "after half level 3";
}

}  // namespace
