/*
 * Checks the events that the game reports by reading them back from the backend's SQLite file.
 * Each test gives its games a SharedBackend, triggers events by launching, by calling a sender or
 * by tapping a button, and compares the stored name and parameters with the expected text. The
 * player's name and the clock are fixed, and the version is replaced in the query, so the texts
 * stay the same from run to run.
 */
#include <gmock/gmock.h>

#include "backend/store/sqlite_file.h"
#include "backend/store/sqlite_store.h"
#include "platform/device.h"
#include "platform/text_format.h"
#include "services/analytics/senders.h"
#include "services/game_services.h"
#include "support/sign_in.h"

namespace {

using namespace Vorlanth::Analytics;

// As an operator would query them, with the game's version as "V".
std::vector<std::string> StoredEvents(const SharedBackend& backend) {
    std::vector<std::string> events;
    // Ordering by rowid gives the events in the order they were stored, so back() is the latest.
    // The version is bound as a parameter and replaced by V, which keeps a new release from
    // breaking the expected texts.
    backend::SqliteFile(backend.folder.Path() / backend::kSqliteFileName)
        .Run("SELECT name || ' ' || replace(parameters, ?, 'V') FROM events ORDER BY rowid", {Device::AppVersion()},
             [&](backend::SqliteFile::Row row) { events.push_back(row.Text(0)); });
    return events;
}

TEST(Analytics, LaunchesReportTheFirstOpeningAndEachReturn) {
    constexpr double kDay = 24 * 3600;
    // The backend and the device's folder outlive the games made in the loop. Were either made
    // anew each time, a later launch would not find what the earlier ones left behind.
    const SharedBackend backend;
    const TemporaryFolder device;
    std::vector<std::string> events;
    for (const double days : {0., 1., 2.5}) {
        // clockAhead is in seconds. The launches fall on the first, second and third of January,
        // the last one 2.5 - 1 = 1.5 days after the one before, which is the figure in the
        // PlayersInBetweenGameSession event.
        Game game({.dataDir = device.Path(), .name = "Ash", .clockAhead = days * kDay, .backend = &backend});
        SignIn(game);
        game.Put("Story/lvl3", "true");
        // Assigned and not appended, because the backend still holds the events of the earlier
        // launches: the last reading has them all.
        events = StoredEvents(backend);
    }
    // Signing in may store other events too; only those about launches count here.
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("Player"); });
    EXPECT_THAT(events,
                testing::ElementsAre(R"(PlayerFirstOpen {"playerFirstOpen":"Ash_vV_01/01/2026"})",
                                     R"(PlayerFidelity {"Fidelity":"Ash_vV_2_02/01/2026"})",
                                     R"(PlayersInBetweenGameSession {"playersInBetweenGameSession":"Ash_vV_3_1.5"})",
                                     R"(PlayerFidelity {"Fidelity":"Ash_vV_3_03/01/2026"})"));
}

TEST(Analytics, EachSenderBuildsItsValue) {
    const SharedBackend backend;
    Game game({.name = "Ash", .profile = VeteranWith(), .backend = &backend});
    ASSERT_EQ(SignIn(game), "Lobby");
    // Plain function pointers, so the lambdas must not capture anything. The first-seed check
    // reports under the same event name as a level's end, but without a level or an outcome, and
    // the 4 passed to the level's end does not show in its value.
    const std::pair<void (*)(), const char*> cases[] = {
        {[] { TutoAnalytics::EventLevelStart_AnalyticsFB("Lvl1"); }, R"(Story_LevelStart {"startScene":"Ash_Lvl1_V"})"},
        {[] { GameServices::EventLevelEnd_AnalyticsFB("win", 4, "Lvl1"); },
         R"(Story_LevelEnd {"winOrLoose":"Ash_Lvl1_V_win"})"},
        {TutoAnalytics::EventCheckFirstSeed_AnalyticsFB, R"(Story_LevelEnd {"winOrLoose":"Ash_V"})"},
        {[] { TutoAnalytics::EventStepStory_AnalyticsFB("lvl2", "wave1", "end"); },
         R"(TutoStep {"tutorialSteps":"Ash_lvl2_V_wave1_end"})"},
        {[] { AdAnalytics::EventAdDisplayed_AnalyticsFB("More"); }, R"(Advertisement {"adRef":"Ash_More_V"})"},
        {[] { GameUtilization::gameUtilization->Event_DailyReward(); },
         R"(DailyReward {"dailyReward":"Ash_vV_01/01/2026"})"},
        {[] { GameServices::EventRateApp_AnalyticsFB(4); }, R"(AppRating {"starsRating":"4-star"})"},
        {[] { GameServices::EventPurchaseSouls_Tiers2_AnalyticsFB(10000); }, R"(Souls_Tiers2 {"quantity":10000})"},
        {GameServices::EventVictoryVsBot_AnalyticsFB, R"(VictoryVsBot {"quantity":1})"},
    };
    for (const auto& [send, event] : cases) {
        send();
        // Gives the event time to reach the store before it is queried.
        game.Run(0.1);
        EXPECT_EQ(StoredEvents(backend).back(), event);
    }
}

// Each mode's button tells which battle the player went to look for.
TEST(Analytics, EachBattleModeReportsItsSearch) {
    const std::pair<const char*, const char*> modes[] = {{"ModeHalf", R"(ButtonBattleHalf {"quantity":1})"},
                                                         {"ModeFull", R"(ButtonBattle {"buttonBattle":"Ash_vV"})"},
                                                         {"ModeFullDef", R"(ButtonBattleDef {"quantity":1})"}};
    for (const auto& [button, event] : modes) {
        SCOPED_TRACE(button);
        // A new backend for each mode, so that an event left by the mode before cannot satisfy the
        // check.
        const SharedBackend backend;
        Game game({.name = "Ash",
                   .profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true}})"),
                   .backend = &backend});
        ASSERT_EQ(SignIn(game), "Lobby");
        game.Tap("BattleButton");
        ASSERT_TRUE(game.UntilControl(button, 2));
        game.Tap(button);
        ASSERT_TRUE(game.UntilScene("Waiting", 5));
        // Read only once the Waiting scene is there, so the search has to be the last thing
        // reported on the way from the lobby.
        EXPECT_EQ(StoredEvents(backend).back(), event);
    }
}

}  // namespace
