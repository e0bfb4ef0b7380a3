/*
 * Turns a warden card into bytes and back. Both directions must go through the same fields in the
 * same order, as nothing in the bytes names them; the row helpers put a count before the rows so
 * that the reader knows where they end.
 */
#include "profile/cards/ennemy_data.h"

#include <stdexcept>

#include "platform/big_endian.h"

void WriteAttackRows(BigEndianWriter& out, std::span<const ArrayAttackCoeff> rows) {
    out.Byte(static_cast<std::uint8_t>(rows.size()));
    for (const ArrayAttackCoeff& row : rows) {
        out.Byte(static_cast<std::uint8_t>(row.AttackType));
        out.Float(row.coeffOnAttack);
    }
}

std::vector<ArrayAttackCoeff> ReadAttackRows(BigEndianReader& in) {
    std::vector<ArrayAttackCoeff> rows(in.Byte());
    for (ArrayAttackCoeff& row : rows) {
        row.AttackType = static_cast<ArrayAttackCoeff::AttackTypes>(in.Byte());
        row.coeffOnAttack = in.Float();
    }
    return rows;
}

std::vector<std::uint8_t> EnnemyData::SerializeEnnemyData(const std::any& customObject) {
    const auto& warden = std::any_cast<const EnnemyData&>(customObject);
    // The count travels as one byte: 256 rows would be written as 0, and the reader would take the
    // first row for the speed.
    if (warden.arrayAttackCoeff.size() > UINT8_MAX)
        throw std::length_error("a warden's network form holds 255 rows at most");
    BigEndianWriter out;
    out.Byte(warden.flyingUnit);
    out.Byte(static_cast<std::uint8_t>(warden.ArmorType));
    WriteAttackRows(out, warden.arrayAttackCoeff);
    out.Float(warden.runSpeed);
    out.Float(warden.creepLife);
    return out.bytes;
}

std::any EnnemyData::DeserializeEnnemyData(std::span<const std::uint8_t> data) {
    BigEndianReader in{data};
    // Fields outside the network form, such as the name, code and cost, keep their defaults here.
    EnnemyData warden;
    warden.flyingUnit = in.Byte() != 0;
    warden.ArmorType = static_cast<ArmorTypes>(in.Byte());
    warden.arrayAttackCoeff = ReadAttackRows(in);
    warden.runSpeed = in.Float();
    warden.creepLife = in.Float();
    return warden;
}
