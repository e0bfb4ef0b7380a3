/*
 * Checks the byte form of a warden in both directions, and that bad input is refused with an
 * exception. One fixed payload serves as the expected output, as the input to read back and as the
 * source of the shortened payloads.
 */
#include "profile/cards/ennemy_data.h"

#include <gtest/gtest.h>

namespace {

using Attack = ArrayAttackCoeff::AttackTypes;

const std::vector<std::uint8_t> kBytes = {0x00, 0x01, 0x02, 0x00, 0x3F, 0x80, 0x00, 0x00, 0x03, 0x3F, 0x00,
                                          0x00, 0x00, 0x40, 0x00, 0x00, 0x00, 0x41, 0x20, 0x00, 0x00};

TEST(WardenBytes, CarryTheFiveFieldsBigEndian) {
    const EnnemyData warden{.wardenName = "Stays behind",
                            .ArmorType = EnnemyData::ArmorTypes::Stone,
                            .arrayAttackCoeff = {{Attack::Arrow, 1}, {Attack::Magic, 0.5f}},
                            .runSpeed = 2,
                            .creepLife = 10};
    // Comparing whole payloads fixes the order and width of the fields. The name is set but has no
    // place among the bytes.
    EXPECT_EQ(EnnemyData::SerializeEnnemyData(warden), kBytes);

    auto flying = kBytes;
    // Reading takes a first byte other than 1 as true as well.
    flying[0] = 7;
    const auto read = std::any_cast<EnnemyData>(EnnemyData::DeserializeEnnemyData(flying));
    EXPECT_TRUE(read.flyingUnit);
    EXPECT_EQ(read.ArmorType, warden.ArmorType);
    EXPECT_EQ(read.arrayAttackCoeff, warden.arrayAttackCoeff);
    EXPECT_EQ(read.runSpeed, 2);
    EXPECT_EQ(read.creepLife, 10);
}

TEST(WardenBytes, RefuseShortPayloadsTooManyRowsAndOtherObjects) {
    // Tries each length from 0 to 20 bytes, so a cut within a field is refused just like one
    // between fields.
    for (std::size_t size = 0; size < kBytes.size(); ++size) {
        EXPECT_THROW(EnnemyData::DeserializeEnnemyData(std::span(kBytes).first(size)), std::out_of_range) << size;
    }
    EnnemyData warden;
    // 255 is the largest count that a single byte can hold; one row more must fail on writing, not
    // wrap round to 0.
    warden.arrayAttackCoeff.resize(255);
    const auto most = EnnemyData::DeserializeEnnemyData(EnnemyData::SerializeEnnemyData(warden));
    EXPECT_EQ(std::any_cast<EnnemyData>(most).arrayAttackCoeff.size(), 255);
    warden.arrayAttackCoeff.resize(256);
    EXPECT_THROW(EnnemyData::SerializeEnnemyData(warden), std::length_error);
    EXPECT_THROW(EnnemyData::SerializeEnnemyData(7), std::bad_any_cast);
}

}  // namespace
