/*
 * Covers the two roles of StoryUnlocker: the tracker that opens the next level when a base falls
 * in battle, and the map button that shows a level's state. Tracker tests set the fallen flags by
 * hand, run frames and read the progress. Map tests fill the preferences first, build the buttons
 * and inspect how they look. Progress is the highest open level, kept as "world" for the
 * full-ground series and "worldHalf" for the half-ground one, and the two must not mix.
 */
#include "progression/story/story_unlocker.h"

#include <gmock/gmock.h>

#include "battle/base/zivozud_life.h"
#include "platform/graphics/particle_system.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "services/game_services.h"
#include "support/battle.h"
#include "support/sign_in.h"
#include "support/stage.h"

namespace {

using testing::ElementsAre;

// A battle whose scene carries the tracker of a story level.
Battle Level(int world, bool half = false) {
    // The callback copies its values, so it doesn't depend on the parameters of this function,
    // which are gone once the battle is returned.
    return Battle({.add =
                       [=](BattleScene&) {
                           auto& level = GameObject::Create("StoryUnlocker").Add<StoryUnlocker>();
                           level.worldNumb = world;
                           level.halfMode = half;
                       },
                   .game = {.profile = ProfileWith("{}")}});
}

StoryUnlocker& Tracker(Driver& game) {
    game.engine.MakeCurrent();
    return *FindByType<StoryUnlocker>();
}

void Fall(Driver& game, bool mine, bool theirs) {
    game.engine.MakeCurrent();
    PlayerInfo& sides = *PlayerInfo::playerInfo;
    // Sets the flag without playing the battle. The tracker notices it during the next frames, so
    // callers run some before they check.
    if (mine) sides.myZivozudLife->ennemyIsDead = true;
    if (theirs) sides.myOpponentZivozudLife->ennemyIsDead = true;
}

TEST(StoryTracker, TheOpponentsFallOpensTheNextLevelOfTheSeriesAndProgressNeverGoesDown) {
    struct Case {
        int world;
        bool half;
        int storedBefore;
        int world_after;
        int worldHalf_after;
    };
    // Winning level n opens n + 1 unless more is open already: level 2 would open 3, but 5 is
    // stored and stays, while level 5 raises it to 6. The half-ground rows raise "worldHalf"
    // alone, as level 3 does to 4.
    const Case cases[] = {
        {2, false, 5, 5, 1},
        {5, false, 5, 6, 1},
        {1, true, 1, 1, 2},
        {3, true, 1, 1, 4},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(testing::Message() << with.world << (with.half ? " half" : ""));
        Battle game = Level(with.world, with.half);
        Preferences::SetInt("world", with.storedBefore);
        Preferences::SetInt("worldHalf", 1);
        Fall(game, false, true);
        game.Frames(2);
        EXPECT_TRUE(Tracker(game).stopUpdate);
        EXPECT_EQ(Preferences::GetInt("world"), with.world_after);
        EXPECT_EQ(Preferences::GetInt("worldHalf"), with.worldHalf_after);
    }
}

TEST(StoryTracker, OnlyTheFirstFallCountsAndTheOpponentsWinsASharedFrame) {
    struct Case {
        bool mineFirst;
        int world;
    };
    // If the player's base falls first, the later fall of the opponent's opens nothing and "world"
    // stays 0. If both fall before the same frame, it counts as a win and level 2 opens 3.
    for (const Case& with : {Case{true, 0}, Case{false, 3}}) {
        Battle game = Level(2);
        if (with.mineFirst) {
            Fall(game, true, false);
            // Gives the tracker time to settle on the defeat before the second fall. Without these
            // frames both falls would be seen together, which is the other case.
            game.Frames(2);
            Fall(game, false, true);
        } else {
            Fall(game, true, true);
        }
        game.Frames(2);
        EXPECT_EQ(Preferences::GetInt("world"), with.world) << with.mineFirst;
    }
}

TEST(StoryTracker, TheEighthLevelCompletesTheTutorialAndASurvivalOpensTheNextLevelOfItsOwnSeries) {
    // Level 7 is the counterexample, which shows that the quest isn't completed by just any
    // victory.
    for (const int world : {7, 8}) {
        Battle game = Level(world);
        Fall(game, false, true);
        game.Frames(2);
        EXPECT_EQ(GameServices::gameServices->Quest(QuestName::tutorialComplete).unlock, world == 8) << world;
    }
    Battle game = Level(2, true);
    // Called directly with both bases standing, the way a level ends that is won by surviving.
    Tracker(game).UnlockLvl();
    EXPECT_EQ(Preferences::GetInt("worldHalf"), 3);
    EXPECT_EQ(Preferences::GetInt("world"), 0) << "a half-ground level is no full-ground one";
}

// Three map buttons of one series, built on a stage.
struct Map {
    std::vector<Ref<StoryUnlocker>> stops;
};

Map BuildMap(bool half) {
    Map map;
    for (int world = 1; world <= 3; ++world) {
        GameObject& stop = GameObject::Create(Text("Stop", world));
        GameObject& face = stop.AddChild("Button");
        auto& level = stop.Add<StoryUnlocker>();
        // Makes the component act as a map button instead of a battle tracker.
        level.story = false;
        level.halfMode = half;
        level.worldNumb = world;
        level.button = face.Add<Button>();
        face.Add<Image>();
        face.AddChild("Glow").Add<ParticleSystem>();
        level.starSprite = Sprite::Load("icons/star");
        for (int k = 1; k <= StoryUnlocker::kStars; ++k) {
            GameObject& slot = face.AddChild(Text("Star", k));
            level.star.push_back(slot.Add<Image>());
            // Starts hidden, so a star that shows later was switched on by the button itself.
            slot.SetActive(false);
        }
        level.coffin = stop.AddChild("Chest").Add<Image>();
        level.coffinOpen = Sprite::Load("map/chest_open");
        map.stops.push_back(level);
    }
    return map;
}

struct Look {
    bool open;
    bool glows;
    std::vector<bool> stars;
    bool chestOpen;
};

Look LookOf(const StoryUnlocker& stop) {
    std::vector<bool> stars;
    // A star counts when its slot is both visible and carries the star sprite, since either one
    // alone would not look lit on the map.
    for (const Ref<Image>& slot : stop.star)
        stars.push_back(slot->gameObject().ActiveInHierarchy() && slot->sprite == stop.starSprite);
    return {stop.button->gameObject().ActiveInHierarchy(),
            stop.button->gameObject().GetInChildren<ParticleSystem>()->Emitting(), stars,
            stop.coffin->sprite == stop.coffinOpen};
}

TEST(StoryMap, AButtonShowsWhetherItsLevelIsOpenItsStarsAndItsChest) {
    for (const bool half : {false, true}) {
        SCOPED_TRACE(half ? "half" : "full");
        // Lives outside the stage's callback, so the stops built there can be inspected after it
        // has run.
        Map map;
        Stage stage([&] {
            const std::string prefix = half ? "W_half" : "W";
            // With progress at 2, level 1 is done, level 2 is the next to play and level 3 is
            // still closed.
            Preferences::SetInt(half ? "worldHalf" : "world", 2);
            Preferences::SetInt(prefix + "1star1", 1);
            // Star 3 without star 2 leaves a gap, which shows that the slots are lit one by one
            // from their own keys and not from a count.
            Preferences::SetInt(prefix + "1star3", 1);
            Preferences::SetInt(half ? "W1star2" : "W_half1star2", 1);  // the other series'
            map = BuildMap(half);
        });
        stage.Frames(2);
        ASSERT_EQ(map.stops.size(), 3u);
        const Look first = LookOf(*map.stops[0]), second = LookOf(*map.stops[1]), third = LookOf(*map.stops[2]);
        EXPECT_TRUE(first.open);
        EXPECT_FALSE(first.glows);
        EXPECT_THAT(first.stars, ElementsAre(true, false, true));
        EXPECT_TRUE(second.open);
        EXPECT_TRUE(second.glows) << "the next level to play";
        EXPECT_THAT(second.stars, ElementsAre(false, false, false));
        EXPECT_FALSE(third.open);
        // This key was not set above, so its value of 1 comes from the buttons.
        EXPECT_EQ(Preferences::GetInt(half ? "world" : "worldHalf"), 1) << "the first showing opens both series";

        map.stops[0]->test = true;
        stage.Frames();
        EXPECT_FALSE(Preferences::HasKey("world")) << "the development switch erases the preferences";
        // The switch turns itself off, otherwise each later frame would erase the preferences
        // again.
        EXPECT_FALSE(map.stops[0]->test);
    }
}

// The device may not have seen the victories that the profile holds.
TEST(StoryMap, TheLevelsThatTheProfileHoldsAsWonAreOpenAndTheirChestsOpened) {
    Game game({.profile = VeteranWith(R"({"Story": {"lvl1Half": true}})")});
    game.engine.MakeCurrent();
    // The device knows progress up to level 2, set before sign-in. The profile holds levels 1 to 3
    // as won, which must raise it to 4, and level 1 of the half-ground series, which gives 2.
    Preferences::SetInt("world", 2);
    std::ignore = SignIn(game);
    game.Tap("OpenStory");
    ASSERT_TRUE(game.UntilScene("WorldMap", 5));
    game.Frames(2);
    EXPECT_EQ(Preferences::GetInt("world"), 4);
    EXPECT_EQ(Preferences::GetInt("worldHalf"), 2);
    for (const Ref<StoryUnlocker>& stop : FindAllByType<StoryUnlocker>()) {
        // Repeats the profile's record for the check: full-ground levels up to 3 and half-ground
        // level 1 have their chests open, and the others must still be shut.
        const bool won = stop->halfMode ? stop->worldNumb == 1 : stop->worldNumb <= 3;
        EXPECT_EQ(stop->coffin->sprite == stop->coffinOpen, won) << stop->worldNumb << stop->halfMode;
    }
}

}  // namespace
