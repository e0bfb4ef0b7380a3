#pragma once

#include <any>
#include <span>

#include "platform/graphics/sprite.h"
#include "platform/scene.h"
#include "profile/cards/codes.h"

// How much one kind of attack hurts a warden.
struct ArrayAttackCoeff {
    enum class AttackTypes { Arrow, Bullet, Steel, Magic };

    AttackTypes AttackType{};
    float coeffOnAttack = 0;

    bool operator==(const ArrayAttackCoeff&) const = default;
};
constexpr auto MemberNames(ArrayAttackCoeff::AttackTypes) {
    return NamesFrom(0, "Arrow", "Bullet", "Steel", "Magic");
}

struct BigEndianWriter;
struct BigEndianReader;
// A network form's rows of coefficients, behind their count: at most 255 rows, which the caller sees to.
void WriteAttackRows(BigEndianWriter& out, std::span<const ArrayAttackCoeff> rows);
std::vector<ArrayAttackCoeff> ReadAttackRows(BigEndianReader& in);

// A warden card.
struct EnnemyData {
    enum class ArmorTypes { Fabric, Stone, Plate };
    static constexpr std::uint8_t kNetworkTypeCode = 'A';

    Template ennemyGO;
    bool flyingUnit = false;
    Sprite wardenCard;
    std::string wardenName;
    WardenCode wardenCode{};
    ArmorTypes ArmorType{};
    std::vector<ArrayAttackCoeff> arrayAttackCoeff;
    float runSpeed = 0;
    float creepLife = 0;
    float creepCost = 0;
    float income = 0;

    // The network form carries the flight, the armour, the coefficients, the speed and the life. Writing throws for
    // anything but an `EnnemyData` and for more than 255 rows; reading throws for a payload that is too short.
    static std::vector<std::uint8_t> SerializeEnnemyData(const std::any& customObject);
    static std::any DeserializeEnnemyData(std::span<const std::uint8_t> data);
};
constexpr auto MemberNames(EnnemyData::ArmorTypes) {
    return NamesFrom(0, "Fabric", "Stone", "Plate");
}
