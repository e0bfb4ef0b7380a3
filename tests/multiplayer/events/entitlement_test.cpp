/*
 * Runs a table of room events through Entitlement::Allows to check who may send each one. A row
 * gives the event code, its sender, the master, the owner of what the event concerns and the
 * expected answer.
 */
#include <gtest/gtest.h>

#include "multiplayer/events/entitlement.h"
#include "multiplayer/events/room_event_codes.h"

TEST(Entitlement, OrdersAndDamageComeFromTheMasterAndWhatIsAPlayersOwnFromThatPlayer) {
    using namespace RoomEvent;
    struct Case {
        std::uint8_t code;
        int sender, master, owner;
        bool allowed;
    };
    // Actor 1 is the master throughout; `owner` owns what the event names.
    const Case cases[] = {
        {kSendWarden, 1, 1, 2, true},   {kSendWarden, 2, 1, 2, false},
        {kSetLife, 2, 1, 2, false},     {kSetLife, 1, 1, 2, true},
        {kShoot, 1, 1, 2, true},        {kShoot, 2, 1, 2, false},
        {kIwantToSpawn, 2, 1, 2, true}, {kIwantToSpawn, 2, 1, 1, false},
        {kIGrowTree, 2, 1, 2, true},    {kIGrowTree, 1, 1, 2, false},
        {kItrashTree, 1, 1, 2, false},  {kItrashTree, 2, 1, 2, true},
        {kUpgrade, 2, 1, 2, true},      {kUpgrade, 1, 1, 2, false},
        {kKillMe, 1, 1, 1, true},       {kKillMe, 2, 1, 2, true},
        {kKillMe, 2, 1, 1, false},      {kForcePos, 2, 1, 0, true},
        {kSendWarden, 0, 0, 0, false},  {2, 1, 1, 1, false},
        {30, 1, 1, 1, false},           {99, 1, 1, 1, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "event " << int{test.code} << " from " << test.sender << ", owner "
                                        << test.owner);
        // The master flag is computed from the row, not stored in it. For kSendWarden with 0, 0, 0
        // it comes out true, since 0 equals 0, and the refusal is still expected: being equal to
        // the master is not enough for sender 0.
        EXPECT_EQ(Entitlement::Allows(test.code, test.sender, test.sender == test.master, test.owner), test.allowed);
    }
}
