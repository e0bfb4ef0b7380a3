/*
 * Converts lists of values between the game's kinds and the wire's, in both directions. Each list
 * is walked in order and each value goes through a visitor that picks the matching kind on the
 * other side. The wire's numbers are wider than the game's, so the way in checks ranges before it
 * narrows. One value that does not fit voids the whole list, so a receiver gets all the arguments
 * in their places or none.
 */
#include "platform/online/net_values.h"

#include <cmath>
#include <limits>

namespace NetValuesOnWire {
namespace {

// Tells whether a cast to T keeps the number: for std::uint8_t, 255 passes, while 256, which the
// cast would turn into 0, and -1 do not.
template <class T>
bool Holds(std::int64_t value) {
    return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

// Being finite as a double is not enough: 1e39 is, yet it lies beyond the largest float, about
// 3.4e38, and could not be narrowed. NaN and the infinities fail the first test.
bool Finite(double value) {
    return std::isfinite(value) && std::abs(value) <= std::numeric_limits<float>::max();
}

// The explicit return type lets each branch return its own kind and have it wrapped in the same
// optional.
std::optional<wire::Value> OnWire(const NetValue& value) {
    return std::visit(
        [](const auto& held) -> std::optional<wire::Value> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>) {
                return wire::Flag{held};
            } else if constexpr (std::is_same_v<T, std::uint8_t>) {
                return wire::Byte{held};
            } else if constexpr (std::is_same_v<T, std::int16_t>) {
                return wire::Short{held};
            } else if constexpr (std::is_same_v<T, std::int32_t>) {
                return wire::Int{held};
            } else if constexpr (std::is_same_v<T, float>) {
                if (!Finite(held)) return std::nullopt;
                return wire::Float{held};
            } else if constexpr (std::is_same_v<T, Vec3>) {
                if (!Finite(held.x) || !Finite(held.y) || !Finite(held.z)) return std::nullopt;
                return wire::Vector{held.x, held.y, held.z};
            } else if constexpr (std::is_same_v<T, std::string>) {
                return wire::Text{held};
            } else {
                // The last branch takes whatever the others did not name, which means the custom
                // kind. A kind added to NetValue needs its own branch above, or it lands here.
                return wire::Custom{held.code, {held.bytes}};
            }
        },
        value);
}

// The inverse of OnWire, except that the sender's numbers are not taken on trust: integers pass
// Holds and floats pass Finite before the cast.
std::optional<NetValue> Local(const wire::Value& value) {
    return std::visit(
        [](const auto& held) -> std::optional<NetValue> {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, wire::Flag>) {
                return held.value;
            } else if constexpr (std::is_same_v<T, wire::Byte>) {
                if (!Holds<std::uint8_t>(held.value)) return std::nullopt;
                return static_cast<std::uint8_t>(held.value);
            } else if constexpr (std::is_same_v<T, wire::Short>) {
                if (!Holds<std::int16_t>(held.value)) return std::nullopt;
                return static_cast<std::int16_t>(held.value);
            } else if constexpr (std::is_same_v<T, wire::Int>) {
                if (!Holds<std::int32_t>(held.value)) return std::nullopt;
                return static_cast<std::int32_t>(held.value);
            } else if constexpr (std::is_same_v<T, wire::Float>) {
                if (!Finite(held.value)) return std::nullopt;
                return static_cast<float>(held.value);
            } else if constexpr (std::is_same_v<T, wire::Vector>) {
                if (!Finite(held.x) || !Finite(held.y) || !Finite(held.z)) return std::nullopt;
                return Vec3{static_cast<float>(held.x), static_cast<float>(held.y), static_cast<float>(held.z)};
            } else if constexpr (std::is_same_v<T, wire::Text>) {
                return held.value;
            } else {
                // Only the code is narrowed and so checked; the bytes pass through as they came.
                if (!Holds<std::uint8_t>(held.code)) return std::nullopt;
                return NetCustom{static_cast<std::uint8_t>(held.code), held.bytes.data};
            }
        },
        value);
}

}  // namespace

std::optional<wire::Values> ToWire(const NetValues& values) {
    wire::Values onWire;
    for (const NetValue& value : values) {
        auto converted = OnWire(value);
        if (!converted) return std::nullopt;
        onWire.push_back(std::move(*converted));
    }
    return onWire;
}

std::optional<NetValues> FromWire(const wire::Values& values) {
    NetValues local;
    for (const wire::Value& value : values) {
        auto converted = Local(value);
        if (!converted) return std::nullopt;
        local.push_back(std::move(*converted));
    }
    return local;
}

}  // namespace NetValuesOnWire
