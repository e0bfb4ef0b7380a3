/*
 * Checks what the computer's planner orders from its wallet, when each warden kind is ready, and
 * in which battles it works at all. PlannerBattle prepares a side with trees, warden kinds and a
 * level; a test then sets the balance, starts the planner and lets time pass. Orders are read from
 * the planner's count, the wallet and the send queue. The queue is only a moment's picture, so it
 * is read right after an order.
 */
#include "opponent/bot_spawn.h"

#include <gmock/gmock.h>

#include <deque>

#include "battle/wardens/spawn_master.h"
#include "scenes/balance/card_set.h"
#include "support/bot_side.h"

namespace {

using Sent = std::map<WardenCode, int>;

// The order counts: costs are matched to kinds by position, and the planner gets its kinds in this
// order.
constexpr WardenCode kSlots[] = {WardenCode::spikeep, WardenCode::steelant, WardenCode::spidone, WardenCode::wospper,
                                 WardenCode::ironcroc};

// The computer's warden kinds, by slot; a cost of 0 keeps the card's own.
std::deque<EnnemyData> Kinds(std::initializer_list<float> costs) {
    std::deque<EnnemyData> kinds;
    auto cost = costs.begin();
    // Makes five kinds however many costs are given: {5, 10} sets the first two and leaves the
    // other three at their cards' prices.
    for (WardenCode code : kSlots) {
        EnnemyData& kind = kinds.emplace_back(CardSet::Get().wardens.at(code));
        if (cost != costs.end() && *cost > 0) kind.creepCost = *cost;
        if (cost != costs.end()) ++cost;
    }
    return kinds;
}

// The planner stores addresses, not copies, so the kinds must live as long as it uses them.
void Arm(BotSide& side, const std::deque<EnnemyData>& kinds, BotLvl level) {
    side.planner->ennemyData.clear();
    for (const EnnemyData& kind : kinds) side.planner->ennemyData.push_back(&kind);
    side.planner->botPlayer.botLvl = level;
}

// Still waiting in the computer's send queue.
Sent Queued() {
    Sent queued;
    for (const WardenPrep& warden : FindByType<SpawnMaster>()->opponentWardenPrep.waiting) {
        EXPECT_EQ(warden.ownerId, 2);
        ++queued[warden.card->wardenCode];
    }
    return queued;
}

// A battle whose computer plays at that level, with warden kinds of those costs and that many grown trees. A lasting
// side outlives the battle, as the lobby's does.
struct PlannerBattle {
    // The hook writes into this object while the battle is being built, and keeps its address, so
    // the object must not be copied or moved.
    PlannerBattle(std::initializer_list<float> costs, int trees, BotLvl level, bool lasting = false)
        : game({.add = [this, lasting](BattleScene&) {
              if (!side.planner) side = AddBotSide(lasting);
          }}) {
        kinds = Kinds(costs);
        GrowBotTrees(game, side, trees);
        Arm(side, kinds, level);
    }

    // The order of these three members matters. The battle's hook fills in the side, so the side
    // must be ready before the battle; declared after it, the side would be reset and lose what
    // the hook wrote. The battle is also destroyed first, while the kinds its planner points to
    // still exist. The tests unpack the members in this order too.
    std::deque<EnnemyData> kinds;
    BotSide side;
    Battle game;
};

int Total(const Sent& sent) {
    int total = 0;
    for (const auto& [code, count] : sent) total += count;
    return total;
}

TEST(BotSpawn, EachLevelOrdersWhatItsWalletPaysAndPaysOnlyForTheWardensThatLeave) {
    struct Case {
        const char* what;
        BotLvl level;
        int trees;
        std::initializer_list<float> costs;
        // The first three kinds are ready after 6, 8 and 10 seconds, so 10.5 has them all ready.
        double readyAfter;  // seconds; 9 leaves the third kind cooling down
        float balance;
        Sent sent;
        // The sum over all wardens sent: ten at 5, ten at 10 and four at 12 make 198.
        int paid;
    };
    using enum WardenCode;
    // With 100, the easy level can pay eight at 12 and sends half, four for 48. With 37, seven at
    // 5 beat three of either other kind. With 60, twelve at 5 are cut to ten, and the 10 left buy
    // one steelant. With 75, the leaf level keeps 15 aside and buys ten at 5; of the 25 left the
    // filler keeps ten, and 15 buy one at 9.
    const Case cases[] = {
        {"five payable is not above the easy level's bar", BotLvl::stupidBot, 0, {5, 10, 12}, 10.5, 25, {}, 0},
        {"the last pool first, half of it sent", BotLvl::stupidBot, 0, {5, 10, 12}, 10.5, 100, {{spidone, 4}}, 48},
        // The filler's one spikeep is halved to none, and so is not paid.
        {"a share of no warden is not paid", BotLvl::stupidBot, 0, {5, 10, 12}, 10.5, 90, {{spidone, 3}}, 36},
        {"the biggest order alone", BotLvl::youngBuds, 5, {5, 10, 12}, 10.5, 37, {{spikeep, 7}}, 35},
        {"a full order is filled up", BotLvl::youngBuds, 5, {5, 10}, 9, 60, {{spikeep, 10}, {steelant, 1}}, 60},
        {"ten at most, the first of equals kept",
         BotLvl::youngBuds,
         5,
         {5, 10, 12},
         10.5,
         200,
         {{spikeep, 10}, {steelant, 10}, {spidone, 4}},
         198},
        {"fifteen kept aside", BotLvl::leaf, 11, {5}, 10.5, 20, {{spikeep, 1}}, 5},
        {"fifteen kept aside leaves nothing", BotLvl::leaf, 11, {5}, 10.5, 19, {}, 0},
        {"the filler keeps ten", BotLvl::leaf, 11, {5, 9}, 10.5, 75, {{spikeep, 10}, {steelant, 1}}, 59},
        {"no attack below eleven trees", BotLvl::leaf, 10, {5}, 10.5, 500, {}, 0},
        {"no beginner's attack without a tree", BotLvl::youngBuds, 0, {5}, 10.5, 500, {}, 0},
        {"the higher levels send nothing", BotLvl::doubleLeaf, 11, {5}, 10.5, 500, {}, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        PlannerBattle battle(test.costs, test.trees, test.level);
        auto& [kinds, side, game] = battle;
        // Empty while the cool-downs run, so no order can go out early. The balance then arrives
        // at once, and the first decision is made with the intended kinds ready.
        side.wallet->currentSparthen = 0;
        side.planner->InitializeBotSpawner();
        game.Run(test.readyAfter);
        ASSERT_EQ(side.planner->totalWardenSent, 0);

        side.wallet->currentSparthen = test.balance;
        // Stops at the first change of the balance, so that only one decision is judged. Cases
        // that send nothing wait the whole six seconds.
        std::ignore = game.RunUntil([&] { return side.wallet->currentSparthen != test.balance; }, 6);
        EXPECT_EQ(Queued(), test.sent);
        EXPECT_EQ(test.balance - side.wallet->currentSparthen, test.paid);
        EXPECT_EQ(side.planner->totalWardenSent, Total(test.sent));
        EXPECT_EQ(side.wallet->totalSpentSparthensForCreeps, test.paid) << "so the wardens raise the income";
    }
}

// Trees and money would be enough for an attack, and twelve seconds outlast the longest cool-down
// of the first three kinds, so only the network flag can hold the planner back.
TEST(BotSpawn, APlannerThatTheNetworkDrivesNeverStarts) {
    PlannerBattle battle({}, 5, BotLvl::youngBuds);
    auto& [kinds, side, game] = battle;
    side.planner->useNetwork = true;
    side.wallet->currentSparthen = 500;
    side.planner->InitializeBotSpawner();
    game.Run(12);
    EXPECT_TRUE(side.planner->spawnPools.empty());
    EXPECT_EQ(side.wallet->currentSparthen, 500);
}

TEST(BotSpawn, EachKindWaitsItsOwnCoolDownFromTheStartAndAfterEachOrder) {
    PlannerBattle battle({}, 5, BotLvl::youngBuds);
    auto& [kinds, side, game] = battle;
    side.wallet->currentSparthen = 100000;
    side.planner->InitializeBotSpawner();
    const double start = Board(game).time;

    std::vector<std::pair<WardenCode, double>> orders;
    while (orders.size() < 4) {
        const int before = side.planner->totalWardenSent;
        game.Frames();
        // Steps frame by frame and goes on only when the count has risen, so that each order gets
        // its own time.
        if (side.planner->totalWardenSent == before) continue;
        EXPECT_EQ(side.planner->totalWardenSent - before, 10);
        // New wardens join the end of the queue, so the last one shows the kind just ordered.
        orders.emplace_back(FindByType<SpawnMaster>()->opponentWardenPrep.waiting.back().card->wardenCode,
                            Board(game).time - start);
    }
    // Never early; a frame or two late, as each pool is ready only on the frame after its cool-down ran out.
    const auto after = [](double seconds) {
        constexpr double kLate = 3.5 / Driver::kFramesPerSecond;
        return testing::AllOf(testing::Ge(seconds), testing::Le(seconds + kLate));
    };
    using testing::Pair;
    // Each kind counts from the start, at 6, 8 and 10 seconds. The first kind's second order
    // counts from its own first order, so it comes at about 12.
    EXPECT_THAT(orders, testing::ElementsAre(Pair(WardenCode::spikeep, after(6)), Pair(WardenCode::steelant, after(8)),
                                             Pair(WardenCode::spidone, after(10)),
                                             Pair(WardenCode::spikeep, after(orders[0].second + 6))));
}

TEST(BotSpawn, EveryBattleStartsAfreshAndNothingIsSentOutsideOne) {
    PlannerBattle battle({}, 5, BotLvl::youngBuds, true);
    auto& [kinds, side, game] = battle;
    side.wallet->currentSparthen = 100000;
    side.planner->InitializeBotSpawner();
    // Called again on purpose: doubled pools would send twenty wardens at once instead of ten.
    side.planner->InitializeBotSpawner();  // wired twice
    EXPECT_EQ(side.planner->spawnPools.size(), 3);
    ASSERT_TRUE(game.RunUntil([&] { return side.planner->totalWardenSent > 0; }, 7));
    game.Frames();
    EXPECT_EQ(side.planner->totalWardenSent, 10) << "one pool a kind";
    side.planner->InitializeBotSpawner();
    EXPECT_EQ(side.planner->totalWardenSent, 10) << "the same battle wired again keeps its count";

    // Twelve seconds are long enough for every pool to be ready again, so a count that stays at 10
    // means nothing is sent.
    PlayerInfo::playerInfo->battleEnded = true;
    game.Run(12);
    EXPECT_EQ(side.planner->totalWardenSent, 10) << "after the end";

    game.Load("Lobby");
    game.Run(12);
    EXPECT_EQ(side.planner->totalWardenSent, 10) << "in the lobby";

    game.Load(Battle::kSceneName);
    game.Run(12);
    ASSERT_TRUE(side.planner);
    EXPECT_EQ(side.planner->totalWardenSent, 10) << "in a battle it was not started for";
    // The new battle needs trees of its own, as this level does not attack without one.
    GrowBotTrees(game, side, 5);
    side.planner->InitializeBotSpawner();
    EXPECT_EQ(side.planner->totalWardenSent, 0);
    EXPECT_EQ(side.planner->spawnPools.size(), 3);
    // The two runs enclose the first cool-down of 6 seconds: nothing after 5.9, ten wardens by
    // 6.1.
    game.Run(5.9);
    EXPECT_EQ(side.planner->totalWardenSent, 0) << "the cool-downs start over";
    EXPECT_TRUE(game.RunUntil([&] { return side.planner->totalWardenSent == 10; }, 0.2));
}

}  // namespace
