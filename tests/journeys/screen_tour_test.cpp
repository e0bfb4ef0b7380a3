/*
 * Walks the game from screen to screen and checks the texts at each stop. Every test runs once per
 * Sight, whose language and window size Options puts into the game; Stop reads and judges the
 * screen, and TapAndStop taps a control, waits and then stops. The stops of a test build on each
 * other: a panel is closed before a control behind it is tapped, and a new stop has to fit into
 * that path. Profiles, configuration and story waves are prepared so that the panels have
 * something to show.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/backend_config.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/battle.h"
#include "support/guide.h"
#include "support/sign_in.h"

// Every screen and panel that a player meets, in each language and at each window size: every text fits its place
// with all its glyphs, none shows a key of the strings file, and no two overlap unless a panel covers one. With
// VERDANQUILL_TOUR_SHOTS=FOLDER each stop is also kept there as LANGUAGE-SIZE-STOP.png, to be looked at.

namespace {

struct Sight {
    std::string language;
    Vec2 size;
};

// Gives 540x960, for example, for both the test names and the picture files.
std::string SizeName(Vec2 size) {
    return Text(RoundToInt(size.x), "x", RoundToInt(size.y));
}

// How much of the smaller of two texts the other may cover: outlines and the shrinking of a long word touch.
constexpr float kOverlapAllowed = 0.15f;

// An empty rectangle counts as 0. Without the check, a size negative on both axes, such as -10 by
// -5, would multiply to an area of 50.
float Area(const Rect& rect) {
    return rect.Empty() ? 0 : rect.Size().x * rect.Size().y;
}

class Tour : public testing::TestWithParam<Sight> {
protected:
    // Overrides language and size, whatever the caller has set there, and leaves the other options
    // as they are.
    GameOptions Options(GameOptions options = {}) const {
        options.language = GetParam().language;
        options.size = GetParam().size;
        return options;
    }

    // Looks at the screen as it is now.
    void Stop(Driver& game, const std::string& stop) {
        SCOPED_TRACE(stop);
        const ScreenReading screen = game.Screen();
        // A screen without texts would pass the loop below unseen, so it fails here.
        EXPECT_FALSE(screen.texts.empty());
        for (std::size_t i = 0; i < screen.texts.size(); ++i) {
            const ScreenReading::Text& text = screen.texts[i];
            EXPECT_TRUE(text.fits) << text.name << " \"" << text.text << "\" overflows or lacks a glyph";
            EXPECT_EQ(text.text.find("_id"), std::string::npos) << text.name << " shows a key: " << text.text;
            // Starting at i + 1 looks at each pair once. A covered text is left out of the overlap
            // check, but its fit and its key are still checked above.
            for (std::size_t j = i + 1; j < screen.texts.size() && !text.covered; ++j) {
                const ScreenReading::Text& other = screen.texts[j];
                if (other.covered) continue;
                const float shared = Area(text.rect.Intersection(other.rect));
                // For texts of 100 by 20 and 50 by 20 the smaller area is 1000, so they may share
                // up to 150.
                EXPECT_LE(shared, kOverlapAllowed * std::min(Area(text.rect), Area(other.rect)))
                    << text.name << " \"" << text.text << "\" overlaps " << other.name << " \"" << other.text << '"';
            }
        }
        // The pictures are optional: with the variable unset, getenv gives null and the stop just
        // checks the texts.
        if (const char* folder = std::getenv("VERDANQUILL_TOUR_SHOTS")) {
            game.Shot(std::filesystem::path(folder) /
                      Text(GetParam().language, "-", SizeName(GetParam().size), "-", stop, ".png"));
        }
    }

    // Taps, lets the screen settle and stops there.
    void TapAndStop(Driver& game, std::string_view control, const std::string& stop, double settle = 1) {
        // A control that does not come ends this method, not the calling test, which goes on with
        // its next line.
        ASSERT_TRUE(game.UntilControl(control, 10)) << control;
        game.Tap(control);
        game.Run(settle);
        Stop(game, stop);
    }
};

// The news that the operator has configured, shown at the first lobby.
std::string ConfigWithNews() {
    // Starts from the shipped configuration and replaces just its news, so the backend otherwise
    // behaves as configured for the game.
    auto config = nlohmann::json::parse(std::ifstream(InstalledAssets() / backend::BackendConfig::kShippedAsset));
    config["news"] = {{"a", {{"title", "Spring fair"}, {"text", "The glade blooms with new seeds."}}}};
    return config.dump();
}

// A player well into the game, with something of everything.
std::string Veteran() {
    // The firstVictory entry is complete but unclaimed, which gives the lobby tour a quest whose
    // reward chest it can open.
    return VeteranWith(R"({"soulQty": 5000, "seedQty": 3, "waterQty": 50, "victoryNumb": 4, "defeatNumb": 2,
        "Story": {"lvl4": true, "lvl5": true, "lvl6": true},
        "achievement": {"firstVictory": {"currentScore": 1, "rewardGiven": false}}})");
}

// The story's first level, won in seconds: one warden walks to the base, which loses a life to it.
std::string ShortStory() {
    nlohmann::json story = nlohmann::json::parse(std::ifstream(InstalledAssets() / "balance/story_waves.json"));
    // Replaces the first level and keeps the others. Of its 15 lives the single warden takes one,
    // so the level is won without a tree being built.
    story["levels"][0] = nlohmann::json::parse(
        R"({"waveCooldown": 1, "lives": 15, "startSparthen": 20, "waves": [[{"warden": "spikeep", "count": 1}]]})");
    return story.dump();
}

TEST_P(Tour, AFirstLaunch) {
    // With an empty name the launch passes through the name field, a screen that the other tests
    // do not stop at.
    Game game(Options({.name = ""}));
    ASSERT_TRUE(game.UntilControl("SignIn", 10));
    Stop(game, "sign-in");
    game.Tap("SignIn");
    ASSERT_TRUE(game.UntilControl("NameField", 10));
    Stop(game, "name");
    game.Type("Rowan");
    // Lets the game take in the typed name before it is confirmed.
    game.Frames();
    game.Tap("ConfirmName");
    ASSERT_TRUE(game.UntilScene("Story", 20));
    game.Run(3);
    Stop(game, "first-level");
}

TEST_P(Tour, TheLobbyAndItsPanels) {
    const SharedBackend backend(ConfigWithNews());
    Game game(Options({.profile = Veteran(), .backend = &backend}));
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Run(1);
    Stop(game, "news");
    // The news lies over the lobby after sign-in, so it is closed before the lobby itself can be
    // looked at.
    TapAndStop(game, "CloseNews", "lobby");

    TapAndStop(game, "OpenProfile", "profile");
    TapAndStop(game, "ShowBoards", "boards", 2);
    TapAndStop(game, "HalfGroundLeaderboardTab", "boards-half", 2);
    game.Tap("CloseBoards");
    TapAndStop(game, "ShowAchievements", "achievements");
    game.Tap("CloseAchievements");
    game.Tap("CloseProfile");
    TapAndStop(game, "OpenOptions", "options");
    game.Tap("CloseOptions");

    TapAndStop(game, "OpenNest", "nest-trees");
    TapAndStop(game, "saberTree", "nest-tree-card");
    TapAndStop(game, "ButtonUpgrade", "nest-tree-growing");
    game.Tap("CloseTreePanel");
    TapAndStop(game, "TabWardens", "nest-wardens");
    TapAndStop(game, "spikeep", "nest-warden-card");
    game.Tap("CloseWardenPanel");
    TapAndStop(game, "TabAncients", "nest-ancients");
    TapAndStop(game, "ancientOfDefense", "nest-ancient-card");
    game.Tap("CloseAncientPanel");
    TapAndStop(game, "soulCostButton", "nest-mother-tree");
    game.Tap("CloseMotherPanel");
    TapAndStop(game, "TabDecks", "nest-decks");
    game.Tap("CloseNest");

    TapAndStop(game, "OpenQuests", "quests");
    TapAndStop(game, "ClaimfirstVictory", "quest-chest");
    game.Tap("OpenChest");
    game.Run(2);
    Stop(game, "quest-chest-open");
    EmptyTheChest(game, "QuestChestfirstVictoryContinue");
    game.Tap("CloseQuests");

    TapAndStop(game, "OpenShop", "shop");
    TapAndStop(game, "BuySeeds1", "shop-sale", 0.5);
    game.Run(2);
    // Scrolls with the pointer in the middle of the window, at 270,480 for 540x960, to bring the
    // soul offers into view.
    game.Wheel(GetParam().size / 2, -10);
    game.Run(1);
    Stop(game, "shop-souls");
    TapAndStop(game, "BuySouls1", "shop-purchase");
    game.Tap("CancelPurchase");
    game.Tap("CloseShop");

    TapAndStop(game, "SuperSoulAd", "advertisement", 2);
    game.Tap("SkipAd");
    TapAndStop(game, "MotherTree", "mother-tree");
    game.Tap("CloseMotherPanel");

    // The rating prompt and the daily gift depend on stored preferences. They are written first
    // and the lobby is loaded again, so that it starts with them; yesterday's date makes the gift
    // due.
    game.engine.MakeCurrent();
    Preferences::SetInt("dailyRewardInit", 1);
    Preferences::SetString("dailyRewardDate", Device::Now().AddDays(-1).ToText());
    Preferences::SetInt("googleReview", 3);
    game.Load("Lobby");
    game.Run(1);
    Stop(game, "rating");
    game.Tap("Star4");
    TapAndStop(game, "SendRating", "rating-thanks");
    game.Tap("CloseRatingPrompt");
    TapAndStop(game, "DailyGift", "daily-gift");
    game.Tap("OpenChest");
    game.Run(2);
    Stop(game, "daily-gift-open");
}

TEST_P(Tour, TheStoryMapAndALevel) {
    Game game(Options({.profile = Veteran(), .assets = {{"balance/story_waves.json", ShortStory()}}}));
    ASSERT_EQ(SignIn(game), "Lobby");
    TapAndStop(game, "OpenStory", "map", 2.5);
    TapAndStop(game, "TabHalfTrail", "map-half", 1.5);
    game.Tap("TabFullTrail");
    game.Run(1.5);
    TapAndStop(game, "Level1", "level-loading");
    TapAndStop(game, "PlayLevel", "level", 3);
    // The guide has to be out of the way before the wait for the victory, which then needs no
    // further action.
    SkipTheGuide(game);
    ASSERT_TRUE(game.UntilControl("Continue", 60));
    game.Run(1);
    Stop(game, "victory");
    TapAndStop(game, "Continue", "story-chest");
    game.Tap("OpenChest");
    game.Run(2);
    Stop(game, "story-chest-open");
}

TEST_P(Tour, ABattleAgainstTheComputer) {
    Game game(Options({.profile = Veteran()}));
    ASSERT_EQ(SignIn(game), "Lobby");
    TapAndStop(game, "BattleButton", "modes");
    TapAndStop(game, "ModeFull", "waiting", 2);
    ASSERT_TRUE(game.UntilScene("BattleFull", 30));
    game.Run(3);
    Stop(game, "battle");
    // The tree is held and not dropped, so the stop shows the screen in the middle of placing; the
    // release comes after it.
    HoldTreeOver(game, TreeCode::arrowTree, {4, 8});
    game.Run(0.2);
    Stop(game, "battle-placing");
    game.Release();
    game.Run(1);
    TapAndStop(game, "BarrackButton", "battle-wardens");
    TapAndStop(game, "WatchEnnemy", "battle-across", 2);
    TapAndStop(game, "GiveUp", "battle-give-up");
    // Closed and not confirmed: the battle must go on so that the computer wins it and the defeat
    // screen appears.
    game.Tap("CloseGiveUpDialog");
    ASSERT_TRUE(game.UntilControl("BackToLobby", 600)) << "the computer wins against none";
    game.Run(2);
    Stop(game, "defeat");
    TapAndStop(game, "BackToLobby", "result", 2);
}

// Five languages at three sizes make 15 sights, so the four tests run 60 times. 540x960 and
// 1080x1920 have the same shape at two scales, while 540x1200 is taller.
INSTANTIATE_TEST_SUITE_P(EveryLanguageAndSize, Tour, testing::ValuesIn([] {
                             std::vector<Sight> sights;
                             for (const char* language : {"en", "fr", "es", "ru", "ko"}) {
                                 for (const Vec2 size : {Vec2{540, 960}, Vec2{540, 1200}, Vec2{1080, 1920}}) {
                                     sights.push_back({language, size});
                                 }
                             }
                             return sights;
                         }()),
                         [](const testing::TestParamInfo<Sight>& sight) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so en_540x960 is joined by an underscore where the picture files
                             // use a dash.
                             return Text(sight.param.language, "_", SizeName(sight.param.size));
                         });

}  // namespace
