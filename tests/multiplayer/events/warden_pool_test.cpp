/*
 * Plays two battles joined by a relay and follows one warden through release, death and return,
 * comparing both boards after each step. Only the first board presses the button; events reach the
 * second while the relay runs. The steps build on each other, since a warden can come back only
 * once it is dead.
 */
#include <gmock/gmock.h>

#include "battle/wardens/spawn.h"
#include "multiplayer/events/room_event_codes.h"
#include "support/room_relay.h"

// The test mode's pool: its first wardens go through the master like any, and past its size the button brings its own
// dead back, on both boards, through room event 3.

namespace {

using u8 = std::uint8_t;
using i16 = std::int16_t;

constexpr int kFirstId = 111;  // owner 1's first spikeep

// A size of 1 puts the second press already past the pool, while the two tens keep the other
// limits out of play. Both boards are set up this way.
Spawn& PooledButton(Battle& game) {
    game.engine.MakeCurrent();
    Spawn& button = *PlayerInfo::Ui(NameOf(WardenCode::spikeep)).Get<Spawn>();
    button.usePoolMethod = true;
    button.maxPoolSize = 1;
    button.maxSpawnNumb = 10;
    button.currentAvailableWarden = 10;
    return button;
}

std::vector<std::pair<int, float>> Wardens(Battle& game) {
    std::vector<std::pair<int, float>> wardens;
    for (const auto& warden : Board(game).wardens) wardens.emplace_back(warden.id, warden.health);
    return wardens;
}

void KillOnTheMaster(RoomRelay& battle) {
    battle.first.engine.MakeCurrent();
    // Damage equal to the present health kills in one blow. It is dealt on the first board only,
    // and the two frames after it let the death reach the second.
    for (LifeSystem* warden : FindAllByType<LifeSystem>()) warden->ReduceHealthBar(warden->ennemyCurrentHealth);
    battle.Frames(2);
}

}  // namespace

TEST(WardenPool, EventThreeBringsADeadWardenBackOnBothBoardsAndOnlyItsOwnerMayAskForIt) {
    RoomRelay battle;
    GiveSparthen(battle.first, 500);
    Spawn& button = PooledButton(battle.first);
    PooledButton(battle.second);

    battle.first.engine.MakeCurrent();
    button.SpawnEnnemy();
    battle.Run(1);
    const auto released = Wardens(battle.first);
    ASSERT_EQ(released.size(), 1u);
    ASSERT_EQ(released.front().first, kFirstId);
    EXPECT_EQ(Wardens(battle.second), released) << "the pool's first warden is released on both boards";

    KillOnTheMaster(battle);
    ASSERT_TRUE(Wardens(battle.first).empty());
    ASSERT_TRUE(Wardens(battle.second).empty());

    // Not the owner's word: nothing comes back.
    battle.second.engine.MakeCurrent();
    // Actor 2 names warden 111, which belongs to actor 1.
    FindByType<MultiSpawn>()->OnNetEvent({RoomEvent::kUsePool, {u8{1}, i16{kFirstId}, u8{1}}, 2});
    EXPECT_TRUE(Wardens(battle.second).empty());

    battle.first.engine.MakeCurrent();
    const float balance = Board(battle.first).sparthen;
    button.SpawnEnnemy();
    EXPECT_LT(Board(battle.first).sparthen, balance) << "a warden that comes back is paid for";
    battle.Run(1);
    EXPECT_EQ(battle.firstRoom->Of(RoomEvent::kIwantToSpawn).size(), 1u)
        << "past its size the pool asks the master nothing";
    ASSERT_EQ(battle.firstRoom->Of(RoomEvent::kUsePool).size(), 1u);
    // The pairs hold the health too, so the warden must return with as much as it had when first
    // released.
    EXPECT_EQ(Wardens(battle.first), released) << "back, whole";
    EXPECT_EQ(Wardens(battle.second), released);

    KillOnTheMaster(battle);
    EXPECT_TRUE(Wardens(battle.second).empty()) << "and it dies again on both";
    battle.first.engine.MakeCurrent();
    button.SpawnEnnemy();
    // Only one warden is dead, so the second press finds nobody to bring back: the total goes from
    // 1 to 2, not to 3.
    button.SpawnEnnemy();
    battle.Run(1.5);
    EXPECT_EQ(battle.firstRoom->Of(RoomEvent::kUsePool).size(), 2u) << "a dead warden comes back once";
    EXPECT_EQ(Wardens(battle.second), released);
}
