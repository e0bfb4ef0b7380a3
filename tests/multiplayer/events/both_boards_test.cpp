#include <gmock/gmock.h>

#include "multiplayer/events/room_event_codes.h"
#include "support/room_relay.h"

namespace {

struct WardenState {
    int owner, id;
    float health;
    auto operator<=>(const WardenState&) const = default;
};

std::vector<WardenState> Wardens(const BoardReading& board) {
    std::vector<WardenState> wardens;
    for (const auto& warden : board.wardens) wardens.push_back({warden.owner, warden.id, warden.health});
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
