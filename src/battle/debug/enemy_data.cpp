/*
 * Packs a prototype warden into bytes for the room's transport and rebuilds it. ToNet tags the
 * bytes with a type code, and FromNet checks that code before it lets DeserializeEnemyData parse
 * them. `enemyGO` and `target` don't travel, so a received prototype has them at their defaults.
 */
#include "battle/debug/enemy_data.h"

#include <algorithm>

#include "platform/big_endian.h"

namespace {

constexpr std::size_t kFixedBytes = 10, kRowBytes = 5;

}  // namespace

std::vector<std::uint8_t> EnemyData::SerializeEnemyData(const EnemyData& customObject) {
    const std::span<const ArrayAttackCoeffss> rows(customObject.arrayAttackCoeffs);
    BigEndianWriter out;
    out.Byte(customObject.flyingUnit);
    // The row count has a single byte to travel in, so rows past the first 255 are dropped.
    WriteAttackRows(out, rows.first(std::min<std::size_t>(rows.size(), UINT8_MAX)));
    out.Float(customObject.runSpeed);
    out.Float(customObject.creepLife);
    return out.bytes;
}

std::optional<EnemyData> EnemyData::DeserializeEnemyData(std::span<const std::uint8_t> data) {
    // The first test must come first: it guarantees that the count at data[1] exists. Two rows,
    // for example, need exactly 10 + 5 * 2 = 20 bytes.
    if (data.size() < kFixedBytes || data.size() != kFixedBytes + kRowBytes * data[1]) return std::nullopt;
    BigEndianReader in{data};
    EnemyData enemy;
    enemy.flyingUnit = in.Byte() != 0;
    enemy.arrayAttackCoeffs = ReadAttackRows(in);
    enemy.runSpeed = in.Float();
    enemy.creepLife = in.Float();
    return enemy;
}

NetCustom EnemyData::ToNet() const {
    const std::vector<std::uint8_t> bytes = SerializeEnemyData(*this);
    return {kNetworkTypeCode, std::string(bytes.begin(), bytes.end())};
}

std::optional<EnemyData> EnemyData::FromNet(const NetCustom& value) {
    if (value.code != kNetworkTypeCode) return std::nullopt;
    const auto* first = reinterpret_cast<const std::uint8_t*>(value.bytes.data());
    return DeserializeEnemyData({first, value.bytes.size()});
}
