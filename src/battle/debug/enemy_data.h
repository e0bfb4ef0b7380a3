#pragma once

#include <optional>
#include <span>

#include "platform/rooms.h"
#include "platform/scene.h"
#include "profile/cards/ennemy_data.h"

// One attack's coefficient on the prototype warden: a warden card's row.
using ArrayAttackCoeffss = ArrayAttackCoeff;

// A prototype warden's data, with a byte form of its own for trying the room's transport of custom types.
struct EnemyData {
    static constexpr std::uint8_t kNetworkTypeCode = 'E';

    Template enemyGO;
    Ref<GameObject> target;
    bool flyingUnit = false;
    std::vector<ArrayAttackCoeffss> arrayAttackCoeffs;
    float runSpeed = 0;
    float creepLife = 0;

    // The flight, the coefficients, the speed and the life; at most 255 rows travel.
    static std::vector<std::uint8_t> SerializeEnemyData(const EnemyData& customObject);
    // Nothing unless the bytes are exactly as long as the rows they announce make them.
    static std::optional<EnemyData> DeserializeEnemyData(std::span<const std::uint8_t> data);
    NetCustom ToNet() const;
    static std::optional<EnemyData> FromNet(const NetCustom& value);
};
