/*
 * Checks by tables of cases how ids are made from an owner, a code and a count, how they are read
 * back, and which batches fit.
 */
#include <gtest/gtest.h>

#include "multiplayer/events/batch_numbering.h"

TEST(BatchNumbering, AnIdJoinsOwnerCodeAndCountAndGivesItsCountBackOnlyToItsOwnerAndCode) {
    struct Case {
        int id, owner, code;
        std::optional<int> count;
    };
    // The three are joined as decimal digits: 1, 4 and 12 make 1412. 1407 has no count, since a
    // count of 7 is written 147, and 141000 would need 1000, one above the largest.
    const Case cases[] = {
        {140, 1, 4, 0}, {1412, 1, 4, 12}, {28999, 2, 8, 999}, {230, 2, 3, 0},   {1412, 2, 4, {}}, {1412, 1, 5, {}},
        {14, 1, 4, {}}, {1407, 1, 4, {}}, {141000, 1, 4, {}}, {-140, 1, 4, {}}, {0, 1, 4, {}},    {1123, 11, 2, 3},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.id << " of " << test.owner << ", " << test.code);
        EXPECT_EQ(BatchNumbering::CountIn(test.id, test.owner, test.code), test.count);
        if (test.count) {
            EXPECT_EQ(BatchNumbering::Id(test.owner, test.code, *test.count), test.id);
            // With owners of two digits ids are ambiguous, which a room of two never makes.
            if (test.owner < 10) {
                EXPECT_EQ(BatchNumbering::OwnerIn(test.id), test.owner);
            }
        }
    }
}

TEST(BatchNumbering, AnIdThatNoCountCouldMakeHasNoOwner) {
    // These are the malformed ids of the table above, now read without an expected owner or code.
    for (int id : {0, -140, 14, 1407, 141000}) EXPECT_FALSE(BatchNumbering::OwnerIn(id)) << id;
}

TEST(BatchNumbering, ABatchFitsWhenItHasOneToTenWardensAndEndsAtTheLargestCount) {
    struct Case {
        int base, number;
        bool fits;
    };
    // A batch of 10 after 989 ends at 999 and fits; after 990 it would end at 1000.
    const Case cases[] = {{0, 1, true},    {0, 10, true}, {989, 10, true}, {990, 10, false}, {998, 1, true},
                          {999, 1, false}, {0, 0, false}, {0, 11, false},  {-1, 3, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << test.number << " after " << test.base);
        EXPECT_EQ(BatchNumbering::Fits(test.base, test.number), test.fits);
    }
    // The largest id still travels in 16 bits.
    EXPECT_LE(BatchNumbering::Id(2, 8, BatchNumbering::kLargestCount), 32767);
}
