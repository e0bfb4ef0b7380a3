/*
 * Checks that ReadContent yields values only when the number of values and the kind at each place
 * match the requested types and the floating-point numbers are finite, also those inside a vector.
 */
#include <gtest/gtest.h>

#include <limits>

#include "multiplayer/events/net_content.h"

TEST(NetContent, IsReadOnlyWithExactlyTheKindsExpectedAndFiniteNumbers) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    const auto read = [](const NetValues& content) {
        return ReadContent<std::int16_t, float, Vec3, std::uint8_t>(content).has_value();
    };
    EXPECT_TRUE(read({std::int16_t{111}, 2.5f, Vec3{1, 2, 0}, std::uint8_t{3}}));
    // Apart from the empty list, each row departs from the accepted one in a single place. Near
    // matches count as wrong too: a 32-bit 111 for a 16-bit one, or true for a byte.
    const NetValues refused[] = {
        {},
        {std::int16_t{111}, 2.5f, Vec3{1, 2, 0}},
        {std::int16_t{111}, 2.5f, Vec3{1, 2, 0}, std::uint8_t{3}, std::uint8_t{3}},
        {std::int32_t{111}, 2.5f, Vec3{1, 2, 0}, std::uint8_t{3}},
        {std::int16_t{111}, 2.5f, Vec3{1, 2, 0}, true},
        {std::int16_t{111}, kNaN, Vec3{1, 2, 0}, std::uint8_t{3}},
        {std::int16_t{111}, 2.5f, Vec3{1, kInfinity, 0}, std::uint8_t{3}},
        {std::string("111"), 2.5f, Vec3{1, 2, 0}, std::uint8_t{3}},
    };
    for (const NetValues& content : refused) {
        SCOPED_TRACE(content.size());
        EXPECT_FALSE(read(content));
    }
    // Negative is still finite, so -3 comes back unchanged.
    const auto [id, health] = *ReadContent<std::int32_t, float>({std::int32_t{1412}, -3.f});
    EXPECT_EQ(id, 1412);
    EXPECT_EQ(health, -3.f);
}
