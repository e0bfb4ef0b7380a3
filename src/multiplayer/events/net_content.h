#pragma once

#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

#include "platform/rooms.h"

namespace NetContentDetail {

template <class Kind>
bool Holds(const NetValue& value) {
    if (!std::holds_alternative<Kind>(value)) return false;
    if constexpr (std::is_same_v<Kind, float>) return std::isfinite(std::get<float>(value));
    if constexpr (std::is_same_v<Kind, Vec3>) {
        const Vec3& point = std::get<Vec3>(value);
        return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z);
    }
    return true;
}

}  // namespace NetContentDetail

// The elements of an event's content, when it has exactly these kinds in this order and every number is finite.
template <class... Kinds>
std::optional<std::tuple<Kinds...>> ReadContent(const NetValues& content) {
    if (content.size() != sizeof...(Kinds)) return std::nullopt;
    return [&]<std::size_t... Index>(std::index_sequence<Index...>)->std::optional<std::tuple<Kinds...>> {
        if (!(NetContentDetail::Holds<Kinds>(content[Index]) && ...)) return std::nullopt;
        return std::tuple<Kinds...>{std::get<Kinds>(content[Index])...};
    }
    (std::index_sequence_for<Kinds...>{});
}
