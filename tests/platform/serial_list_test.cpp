#include <gmock/gmock.h>

#include <map>
#include <random>

#include "platform/scene/serial_list.h"

namespace {

using Pairs = std::vector<std::pair<std::uint64_t, int*>>;

Pairs Contents(const SerialList<int>& list) {
    return {list.begin(), list.end()};
}

// Mostly newer serials at the end and departures anywhere, as a crowd has them, with some older ones put back among
// them and some taken twice; a map says what it should hold after every change.
TEST(SerialList, HoldsWhatAMapWouldThroughArrivalsDeparturesAndReturns) {
    std::mt19937 random(7);
    int items[64];
    SerialList<int> list;
    std::map<std::uint64_t, int*> expected;
    std::uint64_t newest = 0;
    for (int change = 0; change < 5000; ++change) {
        const int kind = std::uniform_int_distribution(0, 9)(random);
        int* item = &items[change % 64];
        const std::uint64_t anyPast = std::uniform_int_distribution<std::uint64_t>(0, newest)(random);
        if (kind < 5) {
            list.Put(++newest, item);
            expected[newest] = item;
        } else if (kind < 9) {
            list.Take(anyPast);
            expected.erase(anyPast);
        } else {
            list.Put(anyPast, item);
            expected[anyPast] = item;
        }
        ASSERT_EQ(Contents(list), Pairs(expected.begin(), expected.end())) << "after change " << change;
        ASSERT_EQ(list.empty(), expected.empty());
    }
}

TEST(SerialList, EmptiesAndFillsAgain) {
    int item = 0;
    SerialList<int> list;
    for (std::uint64_t serial = 1; serial <= 3; ++serial) list.Put(serial, &item);
    for (std::uint64_t serial : {2, 1, 3}) list.Take(serial);
    EXPECT_TRUE(list.empty());
    EXPECT_THAT(Contents(list), testing::IsEmpty());
    list.Put(2, &item);
    EXPECT_THAT(Contents(list), testing::ElementsAre(std::pair<std::uint64_t, int*>(2, &item)));
}

}  // namespace
