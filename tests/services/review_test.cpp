/*
 * Drives the rating prompt and the news panel through restarts of the lobby, where counters kept
 * in preferences decide whether they open. A rating goes to the database and, as an event, to the
 * backend; from four stars on it leads to an invitation to the store, whose reward is paid once.
 * The news comes from the backend's configuration, so its tests supply their own.
 */
#include "services/review/goog_review.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/backend_config.h"
#include "frontend/menus/menu_nav.h"
#include "platform/engine/engine.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "services/review/community_news.h"
#include "support/service_records.h"
#include "support/sign_in.h"

namespace {

// A player in the lobby with 50 souls; `Lobby` starts it again after the preferences are set.
class Community : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(SignIn(game), "Lobby"); }

    void Lobby(int victories, int rateComplete = 0) {
        // The preferences are set before the load, because the prompt is decided on as the lobby
        // starts.
        game.engine.MakeCurrent();
        Preferences::SetInt("googleReview", victories);
        Preferences::SetInt("rateComplete", rateComplete);
        game.Load("Lobby");
        game.Run(0.5);
    }
    bool Shows(const char* name) {
        game.engine.MakeCurrent();
        const Ref<GameObject> found = FindByName(name);
        return found && found->ActiveInHierarchy();
    }
    int Pref(const char* key) {
        game.engine.MakeCurrent();
        return Preferences::GetInt(key, -1);
    }
    int Souls() {
        game.engine.MakeCurrent();
        return PlayerDATA::playerData->soulQty;
    }
    void Rate(int stars) {
        // With 0 no star is tapped, so the send button is pressed with nothing chosen.
        if (stars > 0) game.Tap(Text("Star", stars));
        game.Tap("SendRating");
        game.Run(0.5);
    }

    // Declared before the game, which is given a pointer to it, so it is built first and outlives
    // the game.
    SharedBackend backend;
    Game game{{.profile = VeteranWith(R"({"soulQty": 50})"), .backend = &backend}};
};

TEST_F(Community, ThePromptOpensAtExactlyTheCountOfVictoriesAndNeverAfterTheStore) {
    struct Case {
        int victories, rateComplete;
        bool opens;
    };
    for (const Case& lobby : {Case{3, 0, true}, Case{4, 0, false}, Case{2, 0, false}, Case{3, 1, false}}) {
        SCOPED_TRACE(Text(lobby.victories, " victories, rated ", lobby.rateComplete));
        Lobby(lobby.victories, lobby.rateComplete);
        EXPECT_EQ(Shows("RatingPrompt"), lobby.opens);
        // Opening resets the count to 0; otherwise it stays, so 4 victories are past the mark and
        // remain 4.
        EXPECT_EQ(Pref("googleReview"), lobby.opens ? 0 : lobby.victories);
    }
}

TEST_F(Community, ARatingBelowFourClosesThePromptAndFourLeadsToTheStore) {
    Lobby(3);
    Rate(0);
    EXPECT_TRUE(Shows("StarPage")) << "nothing chosen, nothing sent";
    EXPECT_FALSE(game.Db("reviewRate").Exists());

    Rate(3);
    EXPECT_FALSE(Shows("RatingPrompt"));
    EXPECT_EQ(game.Db("reviewRate").AsInt(), 3);

    // The first opening reset the count, so it is set to 3 again for the second.
    Lobby(3);
    Rate(4);
    EXPECT_TRUE(Shows("Invitation"));
    EXPECT_FALSE(Shows("StarPage"));
    EXPECT_EQ(game.Db("reviewRate").AsInt(), 4);
    EXPECT_EQ(Souls(), 50) << "a rating pays nothing by itself";
    const StoredEvents events(backend);
    EXPECT_EQ(events.With(R"(AppRating {"starsRating":"3-star"})"), 1);
    EXPECT_EQ(events.With(R"(AppRating {"starsRating":"4-star"})"), 1);
}

TEST_F(Community, TheStoreRatingPaysItsSoulsOnce) {
    Lobby(3);
    Rate(5);
    game.Tap("RateTheGame");
    game.Run(0.5);
    EXPECT_EQ(Souls(), 750);
    EXPECT_EQ(game.Db("soulQty").AsInt(), 750);
    EXPECT_EQ(game.Db("rateComplete").AsInt(), 1);
    EXPECT_TRUE(game.Screen().Shows("750")) << "the top bar";

    game.engine.MakeCurrent();
    // Asks again directly, past the closed prompt: the 700 souls added to the first 50 must not be
    // paid twice.
    FindByType<GoogReview>()->AskToReview();
    game.Frames(2);
    EXPECT_EQ(game.Db("soulQty").AsInt(), 750);
    // Passes on the value that the game stored; the helper's default of 0 would overwrite it and
    // let the prompt open.
    Lobby(3, Pref("rateComplete"));
    EXPECT_FALSE(Shows("RatingPrompt"));
}

// The panel is reached through the MenuNav beside the component, as the first that it opens.
bool NewsShows(Game& game) {
    game.engine.MakeCurrent();
    return FindByType<CommunityNews>()
        ->gameObject()
        .Get<MenuNav>()
        ->panelToOpen.at(0)
        ->gameObject()
        .ActiveInHierarchy();
}

// The news that the operator has configured.
std::string ConfigWithNews() {
    auto config = nlohmann::json::parse(std::ifstream(InstalledAssets() / backend::BackendConfig::kShippedAsset));
    // The item under the later key, b, is expected first on the screen.
    config["news"] = {{"a", {{"title", "Spring fair"}, {"text", "The glade blooms."}}},
                      {"b", {{"title", "New warden"}, {"text", "A tiger prowls."}}}};
    return config.dump();
}

TEST(CommunityNews, TheNewsOpensAtTheFirstLobbyAndEverySixthWithTheLatestFirst) {
    const SharedBackend backend(ConfigWithNews());
    Game game({.profile = VeteranWith(), .backend = &backend});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Run(0.5);
    std::vector<int> opened;
    for (int start = 1; start <= 13; ++start) {
        // Sign-in has already started the lobby once, so the first round loads nothing.
        if (start > 1) {
            game.Load("Lobby");
            game.Run(0.5);
        }
        if (NewsShows(game)) opened.push_back(start);
        if (start == 1) {
            // The 5 matches the five quiet starts, 2 to 6, before the panel opens again at 7.
            EXPECT_EQ(Preferences::GetInt("newsPath"), 5);
            const auto texts = game.Screen().texts;
            const auto at = [&](const char* text) {
                return std::ranges::find(texts, text, &ScreenReading::Text::text) - texts.begin();
            };
            EXPECT_LT(at("New warden"), at("Spring fair"));
        }
    }
    EXPECT_EQ(opened, (std::vector<int>{1, 7, 13}));
}

// With none to tell, or none to be had offline, the panel that opened by itself closes again and blocks nothing.
TEST(CommunityNews, WithoutNewsOrOfflineThePanelClosesAgain) {
    for (const bool offline : {false, true}) {
        SCOPED_TRACE(offline);
        const SharedBackend backend(ConfigWithNews());
        // The offline game has news that it cannot fetch; the other is online but is not given the
        // configuration with news.
        Game game(offline ? GameOptions{.profile = VeteranWith(), .backend = &backend}
                          : GameOptions{.profile = VeteranWith()});
        ASSERT_EQ(SignIn(game), "Lobby");
        if (offline) game.NetDown();
        game.Load("Lobby");
        // Offline, the request needs time to fail before the panel can close.
        game.Run(offline ? 20 : 0.5);
        EXPECT_FALSE(NewsShows(game));
        EXPECT_TRUE(game.Screen().FindControl("OpenProfile")) << "the lobby is free";
    }
}

}  // namespace
