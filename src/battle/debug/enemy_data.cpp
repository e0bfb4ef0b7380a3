#include "battle/debug/enemy_data.h"

#include <algorithm>

#include "platform/big_endian.h"

namespace {

constexpr std::size_t kFixedBytes = 10, kRowBytes = 5;

}  // namespace

std::vector<std::uint8_t> EnemyData::SerializeEnemyData(const EnemyData& customObject) {
    const std::size_t rows = std::min<std::size_t>(customObject.arrayAttackCoeffs.size(), UINT8_MAX);
    BigEndianWriter out;
    out.Byte(customObject.flyingUnit);
    out.Byte(static_cast<std::uint8_t>(rows));
    for (std::size_t row = 0; row < rows; ++row) {
        out.Byte(static_cast<std::uint8_t>(customObject.arrayAttackCoeffs[row].AttackType));
        out.Float(customObject.arrayAttackCoeffs[row].coeffOnAttack);
    }
    out.Float(customObject.runSpeed);
    out.Float(customObject.creepLife);
    return out.bytes;
}

std::optional<EnemyData> EnemyData::DeserializeEnemyData(std::span<const std::uint8_t> data) {
    if (data.size() < kFixedBytes || data.size() != kFixedBytes + kRowBytes * data[1]) return std::nullopt;
    BigEndianReader in{data};
    EnemyData enemy;
    enemy.flyingUnit = in.Byte() != 0;
    enemy.arrayAttackCoeffs.resize(in.Byte());
    for (ArrayAttackCoeffss& row : enemy.arrayAttackCoeffs) {
        row.AttackType = static_cast<ArrayAttackCoeffss::AttackTypes>(in.Byte());
        row.coeffOnAttack = in.Float();
    }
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
