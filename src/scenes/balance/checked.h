/*
 * Turns JSON values into checked numbers, flags and enum members, failing at the value that breaks
 * a rule.
 */
#pragma once

#include "platform/enum_names.h"
#include "platform/json_asset.h"
#include "platform/text_format.h"

// Readers for the files of assets/balance. Each throws an `AssetError` that names the place.

inline float Positive(const JsonAsset& value) {
    if (value.Number() <= 0) value.Fail("must be above 0");
    return value.Number();
}

inline int WholeNumber(const JsonAsset& value, int least) {
    // A float holds every whole number up to 16777216, but 16777217 would be rounded silently.
    // Testing the bounds first also keeps the cast to int within its range.
    constexpr float kLargestExact = 1 << 24;
    const float number = value.Number();
    if (number < least || number > kLargestExact || number != static_cast<int>(number)) {
        value.Fail(Text("must be a whole number, at least ", least));
    }
    return static_cast<int>(number);
}

// A flag left out counts as false, so a file need name just those that are set.
inline bool FlagOrFalse(const JsonAsset& object, const std::string& name) {
    const auto flag = object.Find(name);
    return flag && flag->Flag();
}

template <class Enum>
Enum Member(const JsonAsset& value) {
    if (const auto member = MemberNamed<Enum>(value.String())) return *member;
    std::string known;
    for (Enum member : AllMembers<Enum>()) known += Text(known.empty() ? "" : ", ", NameOf(member));
    value.Fail("must be one of " + known);
}
