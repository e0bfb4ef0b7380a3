/*
 * Plays battles and checks what WarAchievement counts in them and which achievements follow. The
 * first test sends, builds and upgrades through the pointer in three kinds of battle, and expects
 * counts only in the one against a room. The other two call the counting methods directly, with
 * numbers around the thresholds and with codes that belong to no kind. The counters are looked up
 * in the running battle, so a Battle has to exist before they are asked for.
 */
#include "services/war_achievement.h"

#include <gmock/gmock.h>

#include "battle/base/zivozud_life.h"
#include "opponent/bot_chat_noir.h"
#include "platform/game_services.h"
#include "services/game_services.h"
#include "support/battle.h"
#include "support/room_relay.h"
#include "support/service_records.h"

namespace {

// Game time after the last move, in which the wardens leave the queue; the counts are read only
// after it.
constexpr double kReleaseSeconds = 5;

// Looked up at each call, because every Battle brings counters of its own; a reference from an
// earlier battle must not be kept.
WarAchievement& Counters() {
    return *FindByType<WarAchievement>();
}

TEST(WarAchievement, CountsTheWardensThatLeaveThePlayersQueueItsTreesAndUpgradesOnlyInTheRoomsBattles) {
    enum class Played { alone, againstTheComputer, online };
    for (const Played played : {Played::alone, Played::againstTheComputer, Played::online}) {
        SCOPED_TRACE(static_cast<int>(played));
        // Declared before the game, which gets a pointer to it, so it is destroyed after the game.
        const SharedBackend backend;
        const auto room = std::make_shared<FakeRoom>();
        BattleOptions options = played == Played::online ? OnFakeRoom(room) : BattleOptions{};
        options.setup.startSparthen = 300;
        options.trees = {TreeCode::arrowTree};
        options.wardens = {WardenCode::spikeep, WardenCode::steelant};
        options.game.backend = &backend;
        if (played == Played::againstTheComputer)
            options.add = [](BattleScene&) { GameObject::Create("BotChatNoir").Add<BotChatNoir>().botPlaying = true; };
        Battle game(options);
        // The fake room returns nothing by itself, so each online send needs an echo before the
        // board hears of it. In the other two kinds of battle this only makes the engine current.
        const auto echo = [&] {
            game.engine.MakeCurrent();
            if (played == Played::online) room->Echo(*FindByType<MultiSpawn>());
        };
        Send(game, WardenCode::spikeep, 3);
        echo();
        Send(game, WardenCode::steelant, 2);
        echo();
        // Were this one counted too, the spikeeps would come to 4 and the total to 6.
        ReleaseOpposing(game, WardenCode::spikeep);
        ASSERT_TRUE(Build(game, TreeCode::arrowTree, {0, 0}));
        Upgrade(game, {0, 0});
        game.Run(kReleaseSeconds);

        const WarAchievement& counters = Counters();
        // As a factor it covers the three kinds of battle with one set of expectations: 3, 2 and 5
        // wardens online, 0 of each otherwise.
        const int counted = played == Played::online ? 1 : 0;
        EXPECT_EQ(counters.spikeepsCount, 3 * counted);
        EXPECT_EQ(counters.antCount, 2 * counted);
        EXPECT_EQ(counters.totalSend, 5 * counted) << "the opponent's warden is not the player's";
        EXPECT_EQ(GameServices::gameServices->Quest(QuestName::unleashTheSpikeeps).scoreToPost, 3 * counted);
        EXPECT_EQ(counters.arrowTree, counted);
        EXPECT_EQ(counters.upgradeCount, counted);
        EXPECT_EQ(GameServices::gameServices->Quest(QuestName::arrowTreeLover).scoreToPost, counted);
        // Not multiplied by `counted`: the lives are expected to be the same in all three kinds of
        // battle.
        EXPECT_EQ(counters.life, 15);
        EXPECT_EQ(StoredEvents(backend).Named("WardenSent"), 5 * counted);
    }
}

TEST(WarAchievement, EachThresholdReportsItsAchievementFromItsCountOn) {
    struct Case {
        const char* what;
        std::function<void(Driver&, WarAchievement&)> act;
        PlatformAchievement achievement;
        bool reported;
    };
    // Takes a lambda or a pointer to a member function, since std::invoke calls both. The result
    // copies `count` and `call`, as it runs long after this call has returned.
    const auto times = [](int count, auto call) {
        return [=](Driver&, WarAchievement& counters) {
            for (int k = 0; k < count; ++k) std::invoke(call, counters);
        };
    };
    const auto wardens = [&](int count, int code) {
        return times(count, [code](WarAchievement& counters) { counters.AddToWardenCount(code); });
    };
    const auto trees = [&](int count, int code) {
        return times(count, [code](WarAchievement& counters) { counters.AddToTrees(code); });
    };
    // A frame runs between setting the lives and the upgrade, so that what the game updates each
    // frame has seen the new number.
    const auto upgradeWithLives = [](float lives) {
        return [=](Driver& game, WarAchievement& counters) {
            counters.zivozudLife->SetLives(lives);
            game.Frames();
            counters.UpgradeCounter();
        };
    };
    // The share is a fraction of 1: 0.3 is the 30 % that still reports, 0.31 is just too much.
    const auto wonWithPollution = [](float share) {
        return [=](Driver&, WarAchievement& counters) {
            counters.pollPercentage = share;
            counters.PollutionSurvivor();
        };
    };
    using enum PlatformAchievement;
    // Most limits are tried from both sides, such as 24 and 25 wospers. The 300 wardens have code
    // 9, which is no kind, to show that the total counts them all the same.
    const Case cases[] = {
        {"24 wospers", wardens(24, 4), twentyFiveWospersAchievementId, false},
        {"25 wospers", wardens(25, 4), twentyFiveWospersAchievementId, true},
        {"29 firebats", wardens(29, 6), thirtyFirebatsAchievementId, false},
        {"31 firebats", wardens(31, 6), thirtyFirebatsAchievementId, true},
        {"25 jade tigers", wardens(25, 7), twentyFiveJadeTigersAchievementId, true},
        {"299 wardens", wardens(299, 1), threeHundredWardensAchievementId, false},
        {"300 of no kind", wardens(300, 9), threeHundredWardensAchievementId, true},
        {"5 saber trees", trees(5, 2), sixSaberTreesAchievementId, false},
        {"6 saber trees", trees(6, 2), sixSaberTreesAchievementId, true},
        {"5 purifying wells", trees(5, 5), fivePurifyingWellsAchievementId, true},
        {"29 upgrades", times(29, &WarAchievement::UpgradeCounter), thirtyUpgradesAchievementId, false},
        {"30 upgrades", times(30, &WarAchievement::UpgradeCounter), thirtyUpgradesAchievementId, true},
        {"an upgrade with 7 lives", upgradeWithLives(7), lowLifeUpgradeAchievementId, true},
        {"an upgrade with 8 lives", upgradeWithLives(8), lowLifeUpgradeAchievementId, false},
        {"a win at 30 % pollution", wonWithPollution(0.3f), pollutionSurvivorAchievementId, true},
        {"a win at 31 % pollution", wonWithPollution(0.31f), pollutionSurvivorAchievementId, false},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.what);
        // A new battle for each case, so that no count carries over from the case before.
        Battle game;
        with.act(game, Counters());
        EXPECT_EQ(Unlocked(game, with.achievement), with.reported);
    }
}

TEST(WarAchievement, CodesOutOfRangeCountNoKind) {
    Battle game;
    WarAchievement& counters = Counters();
    for (int code : {0, 9, -1}) {
        counters.AddToWardenCount(code);
        counters.AddToTrees(code);
    }
    // One for each code passed to AddToWardenCount; the three trees add nothing to this total.
    EXPECT_EQ(counters.totalSend, 3);
    // Pointers to members let one loop read two of the warden counts and two of the tree counts.
    const int WarAchievement::*kinds[] = {&WarAchievement::spikeepsCount, &WarAchievement::hipporock,
                                          &WarAchievement::arrowTree, &WarAchievement::purifyingWell};
    for (auto kind : kinds) EXPECT_EQ(counters.*kind, 0);
}

}  // namespace
