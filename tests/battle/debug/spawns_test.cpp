/*
 * Checks how a warden's prototype is packed into bytes and read back, and how the Return key sends
 * it through a room to the boards. A fake room stands in for the network and records the calls, so
 * the test can look at the method, the receivers and what the spawner has kept.
 */
#include <gtest/gtest.h>

#include "battle/debug/spawns.h"
#include "support/battle.h"
#include "support/fake_room.h"

namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    return {values.begin(), values.end()};
}

}  // namespace

TEST(NetworkTestSpawner, ThePrototypeTravelsInItsOwnBytesAndOnlyAWholePayloadIsRead) {
    EnemyData bat{.flyingUnit = true, .runSpeed = 3.5f, .creepLife = 40};
    EXPECT_EQ(EnemyData::SerializeEnemyData(bat), Bytes({0x01, 0x00, 0x40, 0x60, 0, 0, 0x42, 0x20, 0, 0}));

    bat.arrayAttackCoeffs = {{ArrayAttackCoeffss::AttackTypes::Magic, 1.5f}, {{}, 0.25f}};
    const NetCustom sent = bat.ToNet();
    EXPECT_EQ(sent.code, 'E');
    // Twice the 10 bytes of the prototype without coefficients: each of the two coefficients adds
    // five.
    EXPECT_EQ(sent.bytes.size(), 20u);
    const auto received = EnemyData::FromNet(sent);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->flyingUnit, true);
    EXPECT_EQ(received->arrayAttackCoeffs, bat.arrayAttackCoeffs);
    EXPECT_EQ(received->runSpeed, 3.5f);
    EXPECT_EQ(received->creepLife, 40);

    // Each copy departs from the good message in one respect: a byte too few, a byte too many, or
    // another code. The last case below has the right code and no bytes.
    NetCustom shorter = sent, longer = sent, other = sent;
    shorter.bytes.pop_back();
    longer.bytes.push_back(0);
    other.code = 'A';
    for (const NetCustom& refused : {shorter, longer, other, NetCustom{'E', ""}})
        EXPECT_FALSE(EnemyData::FromNet(refused)) << refused.bytes.size();
}

TEST(NetworkTestSpawner, ReturnSendsThePrototypeToEveryBoardWhichKeepsTheLastOne) {
    const auto room = std::make_shared<FakeRoom>();
    Ref<Spawns> spawner;
    Battle game({.add = [&](BattleScene&) {
        GameObject& object = GameObject::Create("NetworkTest");
        object.Add<NetView>();
        spawner = object.Add<Spawns>();
        // Set while the scene is being built, so that the first press already goes to the fake
        // room.
        spawner->link = room;
    }});
    spawner->localEnemyData.creepLife = 40;
    game.Key("Return");
    game.Frames();
    // Changed between the presses: the second message must carry 55, and the spawner must hold
    // that value instead of the earlier 40.
    spawner->localEnemyData.creepLife = 55;
    game.Key("Return");
    game.Frames();
    ASSERT_EQ(room->calls.size(), 2u);
    EXPECT_EQ(room->calls.back().method, "SpawnGO");
    EXPECT_EQ(room->calls.back().receivers, Rooms::Receivers::all);
    ASSERT_TRUE(spawner->remoteEnemyData);
    EXPECT_EQ(spawner->remoteEnemyData->creepLife, 55);
}
