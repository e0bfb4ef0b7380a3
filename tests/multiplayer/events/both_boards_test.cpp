/*
 * Plays battles on two linked games and checks that their boards agree. Builds, sends and spells
 * are ordered on one game, and the relay has to run before the other can show them, so comparisons
 * follow Frames or Run. The first game is the master, whose recorded events show what it ordered.
 */
#include <gmock/gmock.h>

#include "multiplayer/events/net_content.h"
#include "multiplayer/events/room_event_codes.h"
#include "support/room_relay.h"
#include "support/spells.h"

namespace {

// The defaulted comparison goes by owner, then id, then health, and provides both the sorting and
// the equality used below. Health is compared exactly, so even a rounding difference fails.
struct WardenState {
    int owner, id;
    float health;
    auto operator<=>(const WardenState&) const = default;
};

std::vector<WardenState> Wardens(const BoardReading& board) {
    std::vector<WardenState> wardens;
    for (const auto& warden : board.wardens) wardens.push_back({warden.owner, warden.id, warden.health});
    // Sorted so that only the wardens count and not the order in which a board lists them.
    std::ranges::sort(wardens);
    return wardens;
}

void ExpectTheSame(RoomRelay& battle) {
    const BoardReading first = Board(battle.first), second = Board(battle.second);
    EXPECT_EQ(first.trees, second.trees);
    EXPECT_EQ(first.bases, second.bases);
    EXPECT_EQ(Wardens(first), Wardens(second));
}

}  // namespace

TEST(BothBoards, TreesWardensShotsHitsDeathsAndLivesStayTheSameOnBothBoards) {
    RoomRelay battle;
    GiveSparthen(battle.first, 500);
    GiveSparthen(battle.second, 500);
    ASSERT_TRUE(Build(battle.first, TreeCode::arrowTree, {4, 14}));
    ASSERT_TRUE(Build(battle.second, TreeCode::arrowTree, {6, 15}));
    ASSERT_TRUE(Build(battle.second, TreeCode::purifying, {8, 8}));
    battle.Frames();
    Upgrade(battle.first, {4, 14});
    Remove(battle.second, {8, 8});
    battle.Frames();
    ExpectTheSame(battle);
    EXPECT_EQ(Board(battle.first).trees.size(), 2u);

    Send(battle.first, WardenCode::spikeep, 4);
    Send(battle.second, WardenCode::spikeep, 6);
    battle.Frames();
    // Comparing after every second, with the second in the trace, shows about when the boards
    // part.
    for (int second = 0; second < 40; ++second) {
        SCOPED_TRACE(second);
        battle.Run(1);
        ExpectTheSame(battle);
    }
    EXPECT_FALSE(battle.firstRoom->Of(RoomEvent::kShoot).empty());
    EXPECT_TRUE(battle.secondRoom->Of(RoomEvent::kShoot).empty()) << "only the master orders shots";
    EXPECT_FALSE(battle.firstRoom->Of(RoomEvent::kSetLife).empty());
    EXPECT_TRUE(Board(battle.first).wardens.empty()) << "every warden has died or reached a base";
    EXPECT_LT(Board(battle.first).bases.at(0).lives + Board(battle.first).bases.at(1).lives, 30);
}

TEST(BothBoards, ABurnOnTheMastersBoardStaysInTheHealthThatItsLaterHitsOrder) {
    RoomRelay battle([](BattleOptions& options) {
        options.setup.spellPanel = true;
        options.wardens = {WardenCode::hipporock};
    });
    GiveSparthen(battle.first, 500);
    GiveSparthen(battle.second, 500);
    ASSERT_TRUE(Build(battle.first, TreeCode::arrowTree, {4, 14}));
    Send(battle.second, WardenCode::hipporock, 1);
    const auto orders = [&] { return battle.firstRoom->Of(RoomEvent::kSetLife); };
    // Needs at least one order, so it is first called after the wait for one below.
    const auto lastOrdered = [&] { return std::get<1>(*ReadContent<std::int32_t, float>(orders().back().content)); };
    ASSERT_TRUE(battle.RunUntil([&] { return !orders().empty(); }, 30));
    battle.first.engine.MakeCurrent();
    const Ref<LifeSystem> warden = FindByType<LifeSystem>();
    // Read as soon as the first order is out, while the warden still has its health from before
    // the hit. Had it already taken the ordered value, the hit would come out as 0 and the next
    // check would stop the test.
    const float full = warden->ennemyHealth, hit = full - lastOrdered();
    ASSERT_GT(hit, 0);
    ASSERT_LT(hit, 20) << "a hit must not hide a tick";

    Cast(battle.first, SpellType::ScutisFire, warden->objectToDestroy->Position());
    battle.Run(3);
    // Counted after the burn's three seconds, so that the order awaited next is a later one and
    // has to carry the burn.
    const std::size_t ordersDuringTheBurn = orders().size();
    ASSERT_TRUE(battle.RunUntil([&] { return orders().size() > ordersDuringTheBurn; }, 10));

    // Every order so far is one hit, and the burn adds three ticks of 20. From a health of, say,
    // 200 with hits of 5, four orders leave 200 - 20 - 60 = 120.
    const float expected = full - static_cast<float>(orders().size()) * hit - 3 * 20;
    EXPECT_FLOAT_EQ(lastOrdered(), expected);
    EXPECT_FLOAT_EQ(Board(battle.first).wardens.at(0).health, expected);
    EXPECT_FLOAT_EQ(Board(battle.second).wardens.at(0).health, expected)
        << "the burn reaches the other board with the hit";
}
