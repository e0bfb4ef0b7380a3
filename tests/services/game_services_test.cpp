/*
 * Checks the quests' counters and their events, the ranking of two players who share a backend,
 * and the screen of achievements. The calls to GameServices name no player and act for the current
 * game, so the order in which games are made and scores are posted matters.
 */
#include "services/game_services.h"

#include <gmock/gmock.h>

#include "services/platform_achievement.h"
#include "support/sign_in.h"

namespace {

using testing::ElementsAre;

// Keeps the order in which the screen lists its texts, which lets the ranking test check the order
// of the rows as well.
std::vector<std::string> TextsNamed(Driver& game, std::string_view name) {
    std::vector<std::string> texts;
    for (const auto& text : game.Screen().texts) {
        if (text.name == name) texts.push_back(text.text);
    }
    return texts;
}

TEST(GameServices, QuestsAddUpInMemoryAndAnnounceEachChange) {
    Game game;
    GameServices& services = *GameServices::gameServices;
    std::vector<int> heard;
    // Made before anyone subscribes, so it is not heard itself. The later 5 must be announced as
    // the total of 4005, not as the step.
    services.IncrementVorlStepsAchievement(QuestName::souls, 4000);
    services.onEventIncrement.Subscribe(&services,
                                        [&](QuestName quest) { heard.push_back(services.Quest(quest).scoreToPost); });
    services.onEventUnlockAchievement.Subscribe(
        &services, [&](QuestName quest) { heard.push_back(services.Quest(quest).unlock); });
    services.IncrementVorlStepsAchievement(QuestName::souls, 5);
    services.UnlockVorlAchievement(QuestName::aNewHope);
    EXPECT_THAT(heard, ElementsAre(4005, true));
}

TEST(GameServices, TheRankingShowsEachPlayersBestScoreUnderTheNameAsTyped) {
    const SharedBackend backend;
    // The tags in the name must appear as typed and not be taken as formatting.
    Game rival({.name = "<b>Elm</b>", .profile = VeteranWith(), .backend = &backend});
    ASSERT_EQ(SignIn(rival), "Lobby");
    GameServices::ShowLeaderboardUI();
    EXPECT_TRUE(rival.UntilText("Nobody is here yet", 1));
    GameServices::PostToLeaderboard(9);
    // Lets the 9 reach the backend while the rival's game is still the current one.
    rival.Run(0.2);

    Game game({.name = "Ash", .profile = VeteranWith(), .backend = &backend});
    ASSERT_EQ(SignIn(game), "Lobby");
    GameServices::PostToLeaderboard(7);
    // A lower score after a better one: Ash must stay at 7.
    GameServices::PostToLeaderboard(5);
    game.Tap("OpenProfile");
    game.Tap("ShowScores");
    game.Run(0.5);
    EXPECT_THAT(TextsNamed(game, "Name"), ElementsAre("<b>Elm</b>", "Ash"));
    EXPECT_THAT(TextsNamed(game, "Victories"), ElementsAre("9", "7"));

    game.Tap("CloseScores");
    game.NetDown();
    game.Tap("ShowScores");
    EXPECT_TRUE(game.UntilText("cannot be reached", 10));
    // The rows of the earlier visit must be gone, not left standing beside the message.
    EXPECT_THAT(TextsNamed(game, "Name"), ElementsAre());
}

TEST(GameServices, AnUnlockedAchievementLeadsItsScreen) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    GameServices::UnlockPlatformAchievement(IdOf(PlatformAchievement::pollutionSurvivorAchievementId));
    GameServices::ShowAchievementUI();
    game.Run(0.5);
    const GameObject* check = FindByName("Unlocked");
    ASSERT_TRUE(check);
    EXPECT_EQ(check->Parent()->Name(), "pollutionSurvivor");
    // A greater y is higher on the screen, so the unlocked row has to stand above one that is
    // still locked.
    EXPECT_GT(check->Parent()->Position().y, FindByName("tutorialComplete")->Position().y);
}

}  // namespace
