/*
 * Checks the daily gift and the reward chests, from the moment a gift is offered to the souls,
 * seeds or water that reach the database. Daily tests sign in, store a gift time in the
 * preferences and load the lobby, which decides at its start whether the gift shows. Story tests
 * win a battle whose scene holds a chest and open it with Continue. A chest hands out one entry a
 * tap, and the tap after the last entry lists the gains and offers the way out. The "W1chest"
 * preference carries a debt from a victory to the chest that pays it.
 */
#include "progression/rewards/give_reward.h"

#include <gtest/gtest.h>

#include "frontend/tutorial/tutorial_manager.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "progression/rewards/daily_reward.h"
#include "progression/story/story_unlocker.h"
#include "scenes/rewards/advertisements.h"
#include "scenes/rewards/chest_panel.h"
#include "services/ads/ad_system.h"
#include "support/battle.h"
#include "support/sign_in.h"

namespace {

constexpr double kWholeClip = Ads::kClipSeconds + 0.3;
constexpr double kWalkSeconds = 40;
// A reward list with an empty story part and a wait of one day. The %s is filled in by Rewards(),
// not by a formatting call.
constexpr auto kDailyList = R"({"story": [], "storySupplement": 0, "dailyDaysToWait": 1, "daily": %s})";

std::string Rewards(const std::string& daily) {
    std::string text = kDailyList;
    // Replaces the two characters of the placeholder. Were it missing from the constant, replace()
    // would throw std::out_of_range.
    text.replace(text.find("%s"), 2, daily);
    return text;
}

int Stored(Driver& game, std::string_view path) {
    // The fallback of -1 keeps a missing currency apart from a stored zero.
    return game.Db(path).AsInt().value_or(-1);
}

// What the visible label of that name says, empty when there is none.
std::string Says(Driver& game, std::string_view label) {
    for (const auto& text : game.Screen().texts) {
        if (text.name == label) return text.text;
    }
    return "";
}

// The gains that an emptied chest lists, in order.
std::vector<std::string> Received(Driver& game) {
    std::vector<std::string> gains;
    for (const auto& text : game.Screen().texts) {
        // Several labels share this name, one for each gain, so all are collected where Says()
        // stops at the first.
        if (text.name == "ReceivedQty") gains.push_back(text.text);
    }
    return gains;
}

bool CanPress(Driver& game, std::string_view control) {
    return game.Screen().FindControl(control) != nullptr;
}

// The gift's next time as the device stores it, that long from now.
void StoreNextGift(Driver& game, std::chrono::seconds fromNow) {
    game.engine.MakeCurrent();
    const std::chrono::local_seconds origin(std::chrono::local_days(std::chrono::year(2026) / 1 / 1));
    // Days since the origin become whole seconds, for example 0.5 * 86400 = 43200, because
    // local_seconds holds no fractions. The origin itself cancels out when it is added back below.
    const auto now = std::chrono::seconds(std::lround(Device::Now().DaysSince(DateTime(origin)) * 86400));
    // Marks the wait as already begun, so that the lobby takes the stored date instead of starting
    // a wait of its own.
    Preferences::SetInt("dailyRewardInit", 1);
    Preferences::SetString("dailyRewardDate", DateTime(origin + now + fromNow).ToText());
}

std::optional<DateTime> NextGift(Driver& game) {
    game.engine.MakeCurrent();
    // Empty when the stored text is no date, which the tests assert before they dereference it.
    return DateTime::Parse(Preferences::GetString("dailyRewardDate"));
}

// Runs until the chest has counted up to what it gave.
void TapChest(Driver& game) {
    game.Tap("OpenChest");
    // Two seconds let the shown total reach its final value, which the tests compare with the
    // database.
    game.Run(2);
}

TEST(DailyGift, AFirstLobbyWaitsADayAndAGiftThatCameIsClaimedOnce) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.Frames(2);
    EXPECT_FALSE(CanPress(game, "DailyGift"));
    game.engine.MakeCurrent();
    const DateTime firstStart = Device::Now();
    ASSERT_TRUE(NextGift(game));
    // The tolerance of 0.001 days is about 86 seconds, ample for the frames that passed since the
    // lobby began.
    EXPECT_NEAR(NextGift(game)->DaysSince(firstStart), 1, 0.001);

    // A negative offset puts the gift's time a day in the past, so it is due at the next load.
    StoreNextGift(game, -std::chrono::days(1));
    game.Load("Lobby");
    game.Frames(2);
    game.engine.MakeCurrent();
    const DateTime lobbyStart = Device::Now();
    ASSERT_TRUE(CanPress(game, "DailyGift"));
    // Puts 20 seconds between the lobby's start and the claim. The later check allows one second,
    // 1 / 86400 of a day, and so can tell which of the two moments the next wait counts from.
    game.Run(20);
    game.Tap("DailyGift");
    game.Frames(2);
    EXPECT_FALSE(CanPress(game, "DailyGift")) << "a second press finds nothing";
    EXPECT_TRUE(CanPress(game, "OpenChest"));
    EXPECT_NEAR(NextGift(game)->DaysSince(lobbyStart), 1, 1 / 86400.0) << "counted from the lobby's start";

    game.Load("Lobby");
    game.Frames(2);
    EXPECT_FALSE(CanPress(game, "DailyGift")) << "claimed for this period";
}

TEST(DailyGift, ALobbyKeptOpenAcrossTheGiftsTimeShowsItOnlyOnceItStartsAgain) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    // Due in ten seconds, after the lobby loaded next has started. The run of fifteen seconds then
    // crosses that time with the lobby open.
    StoreNextGift(game, std::chrono::seconds(10));
    game.Load("Lobby");
    game.Frames(2);
    EXPECT_FALSE(CanPress(game, "DailyGift"));
    game.Run(15);
    EXPECT_FALSE(CanPress(game, "DailyGift"));
    game.Load("Lobby");
    game.Frames(2);
    EXPECT_TRUE(CanPress(game, "DailyGift"));
}

TEST(DailyGift, AStoredTimeThatIsNoDateStartsANewWait) {
    Game game({.profile = VeteranWith()});
    ASSERT_EQ(SignIn(game), "Lobby");
    game.engine.MakeCurrent();
    Preferences::SetInt("dailyRewardInit", 1);
    // Neither the day nor the time exists, though the text has the shape of a stored date.
    Preferences::SetString("dailyRewardDate", "31/02/2026 25:61:00");
    game.Load("Lobby");
    game.Frames(2);
    game.engine.MakeCurrent();
    const DateTime start = Device::Now();
    EXPECT_FALSE(CanPress(game, "DailyGift"));
    ASSERT_TRUE(NextGift(game)) << "a date is stored again";
    EXPECT_NEAR(NextGift(game)->DaysSince(start), 1, 0.001);
}

// Signs in, and opens the chest of a gift that has come.
void OpenTheDailyChest(Game& game) {
    // A failed ASSERT returns from this helper alone, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_EQ(SignIn(game), "Lobby");
    StoreNextGift(game, -std::chrono::days(1));
    game.Load("Lobby");
    game.Frames(2);
    game.Tap("DailyGift");
    game.Frames(1);
}

TEST(RewardChest, EachTapGivesTheNextEntryAndTheTapAfterTheLastClosesTheChest) {
    struct Case {
        const char* list;
        std::vector<std::pair<const char*, int>> gains;  // each tap's currency and count
    };
    // The empty list covers a chest without entries, in which the very first tap is already the
    // closing one.
    const Case cases[] = {
        {R"([{"currency": "soulQty", "count": 100}, {"currency": "seedQty", "count": 2},
             {"currency": "waterQty", "count": 1}])",
         {{"soulQty", 100}, {"seedQty", 2}, {"waterQty", 1}}},
        {"[]", {}},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.list);
        // Different starting amounts for the three currencies, so that a gain booked to the wrong
        // one shows up.
        Game game({.profile = VeteranWith(R"({"soulQty": 40, "seedQty": 3, "waterQty": 5})"),
                   .assets = {{"balance/rewards.json", Rewards(with.list)}}});
        ASSERT_NO_FATAL_FAILURE(OpenTheDailyChest(game));
        for (const auto& [currency, count] : with.gains) {
            const int before = Stored(game, currency);
            TapChest(game);
            EXPECT_EQ(Stored(game, currency), before + count) << currency;
            EXPECT_EQ(Says(game, "Gain"), "+" + std::to_string(count));
            EXPECT_EQ(Says(game, "Total"), std::to_string(before + count)) << "counted up to the total";
            EXPECT_FALSE(CanPress(game, "DailyChestContinue"));
        }
        EXPECT_TRUE(Received(game).empty()) << "until the chest is empty";
        // One tap more than there are entries. It gives nothing and brings up the list and the
        // Continue button.
        TapChest(game);
        EXPECT_TRUE(CanPress(game, "DailyChestContinue"));
        EXPECT_FALSE(CanPress(game, "OpenChest"));
        std::vector<std::string> listed;
        for (const auto& gain : with.gains) listed.push_back("+" + std::to_string(gain.second));
        EXPECT_EQ(Received(game), listed) << "the emptied chest lists its gifts";
        game.Tap("DailyChestContinue");
        game.Frames(1);
        EXPECT_FALSE(CanPress(game, "DailyChestContinue")) << "the chest's panel is closed";
    }
}

TEST(RewardChest, ATotalNeverWrapsNorFallsBelowNothing) {
    struct Case {
        std::int64_t stored;
        int expected;
    };
    // 2147483600 + 100 would exceed the largest 32-bit int, so the total stops at 2147483647. From
    // -500 the sum is -400, which is raised to 0.
    for (const Case& with : {Case{2147483600, 2147483647}, Case{-500, 0}}) {
        SCOPED_TRACE(with.stored);
        Game game({.profile = VeteranWith(Text(R"({"soulQty": )", with.stored, "}")),
                   .assets = {{"balance/rewards.json", Rewards(R"([{"currency": "soulQty", "count": 100}])")}}});
        ASSERT_NO_FATAL_FAILURE(OpenTheDailyChest(game));
        TapChest(game);
        EXPECT_EQ(Stored(game, "soulQty"), with.expected);
    }
}

// A story level's chest, as the story scenes have it, for level 1.
void AddStoryChest(BattleScene&) {
    GameObject::Create("StoryUnlocker").Add<StoryUnlocker>().worldNumb = 1;
    GameObject::Create("TutorialManager").Add<TutorialManager>();
    // The supplementary offer plays a rewarded clip, so the scene needs the advertisements as well
    // as the chest.
    AddAdvertisements();
    GameObject& screen = MakeScreen("ChestScreen", 11);
    // The list pays 50 souls and the supplementary gift 30, different sums that let a test tell
    // which of them was paid.
    AddChestPanel(screen, screen,
                  {.name = "StoryChest",
                   .rewards = {{RewardTypeList::ItemReward::soulQty, 50}},
                   .storyMode = true,
                   .supQty = 30});
}

void WinAndOpenTheChest(Battle& game) {
    Send(game, WardenCode::spikeep, 1);
    ASSERT_TRUE(game.RunUntil([&] { return game.scene.theirs.base->ennemyIsDead; }, kWalkSeconds));
    // Continue appears after the stars have been shown, and pressing it brings up the chest.
    ASSERT_TRUE(game.UntilControl("Continue", 6));
    game.Tap("Continue");
    game.Frames(1);
}

// Also when the chest is made ready again, as the end of a guided level does before its victory.
TEST(RewardChest, AStoryLevelPaysItsListTheFirstTimeAndATokenSoulAfter) {
    // The veteran's profile already holds level 1 as won, so "{}" leaves it so and the other text
    // takes it back. Won before, the chest pays 1 soul instead of 50, whether or not it was made
    // ready again.
    for (const auto& [wonBefore, readied] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << wonBefore << readied);
        Battle game({.setup = {.opponentLives = 1},
                     .add = AddStoryChest,
                     .game = {.profile = VeteranWith(wonBefore ? "{}" : R"({"Story": {"lvl1": false}})")}});
        game.engine.MakeCurrent();
        if (readied) FindByType<GiveReward>()->ReinitRewards();
        WinAndOpenTheChest(game);
        const int before = Stored(game, "soulQty");
        TapChest(game);
        EXPECT_EQ(Stored(game, "soulQty"), before + (wonBefore ? 1 : 50));
        // The second tap finds the single entry spent and empties the chest.
        TapChest(game);
        EXPECT_TRUE(CanPress(game, "StoryChestContinue"));
        EXPECT_TRUE(CanPress(game, "MoreReward")) << "the supplementary offer";
        EXPECT_EQ(Received(game), std::vector<std::string>{wonBefore ? "+1" : "+50"});
    }
}

// A game closed between the victory and the chest: the level is won, and the device still owes its list, once.
TEST(RewardChest, AChestLeftBeforeItPaidPaysItsListAtTheNextVictoryAndOnlyThen) {
    // Declared outside the loop, so both battles share one device folder and the second finds the
    // preferences that the first left behind.
    const TemporaryFolder device;
    for (const int expected : {50, 1}) {
        SCOPED_TRACE(expected);
        Battle game({.setup = {.opponentLives = 1},
                     .add = AddStoryChest,
                     .game = {.dataDir = device.Path(), .profile = VeteranWith("{}")}});
        game.engine.MakeCurrent();
        // Sets the debt by hand in the first round. The profile says the level is won, so without
        // this mark the chest would pay just the token soul, as it does in the second round.
        if (expected == 50) Preferences::SetInt("W1chest", 1);
        FindByType<GiveReward>()->ReinitRewards();
        WinAndOpenTheChest(game);
        const int before = Stored(game, "soulQty");
        TapChest(game);
        EXPECT_EQ(Stored(game, "soulQty"), before + expected);
        game.engine.MakeCurrent();
        // Cleared by the payment. A mark left standing would pay the list of 50 again in the
        // second round.
        EXPECT_EQ(Preferences::GetInt("W1chest"), 0);
    }
}

// The first victory marks the chest as owed until it pays.
TEST(RewardChest, AFirstVictoryOwesItsChestUntilItPays) {
    Battle game({.setup = {.opponentLives = 1},
                 .add = AddStoryChest,
                 .game = {.profile = VeteranWith(R"({"Story": {"lvl1": false}})")}});
    WinAndOpenTheChest(game);
    game.engine.MakeCurrent();
    // Read between opening the chest's screen and the first tap: showing the chest does not settle
    // the debt, the payment does.
    EXPECT_EQ(Preferences::GetInt("W1chest"), 1) << "won, and not paid yet";
    TapChest(game);
    game.engine.MakeCurrent();
    EXPECT_EQ(Preferences::GetInt("W1chest"), 0);
}

TEST(RewardChest, TheSupplementaryGiftShowsOnlyOnceItsAdvertisementHasPaid) {
    Battle game({.setup = {.opponentLives = 1}, .add = AddStoryChest});
    WinAndOpenTheChest(game);
    // The first tap pays the entry, the second empties the chest, and with that the supplementary
    // offer appears.
    TapChest(game);
    TapChest(game);
    const int before = Stored(game, "soulQty");

    game.Tap("MoreReward");
    game.Frames(1);
    // Breaks the clip off before its end, so no reward is earned and the offer has to survive.
    game.Tap("SkipAd");
    game.Run(1);
    EXPECT_EQ(Says(game, "Gain"), "") << "no gift shows";
    EXPECT_EQ(Stored(game, "soulQty"), before);
    EXPECT_TRUE(CanPress(game, "MoreReward")) << "still on offer";

    game.Tap("MoreReward");
    // The extra second lets the shown total count up after the clip has paid.
    game.Run(kWholeClip + 1);
    EXPECT_EQ(Says(game, "Gain"), "+30");
    EXPECT_EQ(Says(game, "Total"), std::to_string(before + 30));
    EXPECT_EQ(Stored(game, "soulQty"), before + 30);
    EXPECT_FALSE(CanPress(game, "MoreReward")) << "paid once";
}

TEST(RewardChest, TheChestsContinueLeadsToTheNextStep) {
    Battle game({.setup = {.opponentLives = 1}, .add = AddStoryChest});
    WinAndOpenTheChest(game);
    game.engine.MakeCurrent();
    GiveReward& chest = *FindByType<GiveReward>();
    // Gives the button its next step in the test itself, so what is checked is that a press
    // reaches a subscriber of continueButton.
    chest.continueButton->onClick.Subscribe(&chest, [] { Scenes::Load("Lobby"); });
    TapChest(game);
    TapChest(game);
    game.Tap("StoryChestContinue");
    EXPECT_TRUE(game.UntilScene("Lobby", 5));
}

}  // namespace
