#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The names of an enumeration's members, which serve as storage keys. Beside the enumeration, declare:
//     constexpr auto MemberNames(Suit) { return NamesFrom(1, "hearts", "spades"); }
template <std::size_t Count>
struct EnumNames {
    int firstValue;
    std::array<std::string_view, Count> names;
};

constexpr auto NamesFrom(int firstValue, auto... names) {
    return EnumNames<sizeof...(names)>{firstValue, {names...}};
}

template <class Enum>
std::string NameOf(Enum member) {
    constexpr auto kTable = MemberNames(Enum{});
    return std::string(kTable.names.at(static_cast<int>(member) - kTable.firstValue));
}

template <class Enum>
std::vector<Enum> AllMembers() {
    constexpr auto kTable = MemberNames(Enum{});
    std::vector<Enum> members;
    for (std::size_t i = 0; i < kTable.names.size(); ++i) members.push_back(static_cast<Enum>(kTable.firstValue + i));
    return members;
}

template <class Enum>
std::optional<Enum> MemberNamed(std::string_view name) {
    for (Enum member : AllMembers<Enum>()) {
        if (NameOf(member) == name) return member;
    }
    return std::nullopt;
}
