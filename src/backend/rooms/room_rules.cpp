/*
 * Checks what players send against the service's limits and gives the first objection as text,
 * where an empty string means none. Values go through one visitor with an overload for each kind,
 * so a new kind of value does not compile until it has a check here. Text lengths are counted in
 * bytes, not characters, so a name with accents or emoji reaches the limit sooner.
 */
#include "backend/rooms/room_rules.h"

#include <cmath>
#include <limits>

namespace backend {

namespace room_rules {

namespace {

// Both ends are allowed: 16 players pass with a range of 1 to 16, while 17 gives "the players of a
// room must be from 1 to 16".
std::string InRange(std::int64_t value, std::int64_t least, std::int64_t most, const char* what) {
    if (value >= least && value <= most) return "";
    return std::string(what) + " must be from " + std::to_string(least) + " to " + std::to_string(most);
}

std::string ObjectionTo(const wire::Value& value) {
    struct Check {
        std::string operator()(const wire::Flag&) const { return ""; }
        std::string operator()(const wire::Byte& byte) const { return InRange(byte.value, 0, UINT8_MAX, "a byte"); }
        std::string operator()(const wire::Short& number) const {
            return InRange(number.value, INT16_MIN, INT16_MAX, "a short");
        }
        std::string operator()(const wire::Int& number) const {
            return InRange(number.value, INT32_MIN, INT32_MAX, "an int");
        }
        std::string operator()(const wire::Float& number) const { return ObjectionToNumber(number.value, "a float"); }
        std::string operator()(const wire::Vector& vector) const {
            // Stops at the first bad part, and the reason does not say which of the three it was.
            for (const double part : {vector.x, vector.y, vector.z}) {
                if (auto objection = ObjectionToNumber(part, "a vector's part"); !objection.empty()) return objection;
            }
            return "";
        }
        std::string operator()(const wire::Text& text) const {
            return text.value.size() <= kLargestValue ? "" : "a text is too long";
        }
        std::string operator()(const wire::Custom& custom) const {
            // The length comes first, so it is the reason given when the code is out of range as
            // well.
            if (custom.bytes.data.size() > kLargestValue) return "a custom value is too long";
            return InRange(custom.code, 0, UINT8_MAX, "a custom value's code");
        }
    };
    return std::visit(Check{}, value);
}

}  // namespace

wire::Refusal Refused(std::string reason) {
    return {wire::Refusal::Cause::denied, std::move(reason)};
}

std::string ObjectionToName(const std::string& name, const char* what) {
    if (name.empty()) return std::string(what) + " is empty";
    if (name.size() > kLongestName) return std::string(what) + " is too long";
    return "";
}

std::string ObjectionToNickname(const std::string& nickname) {
    // Unlike a name, a nickname may be empty; 64 bytes pass and 65 do not.
    return nickname.size() <= kLongestName ? "" : "the nickname is too long";
}

std::string ObjectionToProperties(const std::vector<wire::Property>& properties) {
    if (properties.size() > kMostProperties) return "there are too many properties";
    for (const wire::Property& property : properties) {
        if (auto objection = ObjectionToName(property.key, "a property's key"); !objection.empty()) return objection;
        // The value may be empty, the key may not.
        if (property.value.size() > kLongestName) return "a property's value is too long";
    }
    return "";
}

std::string ObjectionToSettings(const wire::RoomSettings& settings) {
    // All four checks run before the loop, which then returns the first objection in this order. A
    // player's time-to-live may be -1, for a seat held without a deadline; an empty room's starts
    // at 0, for a room that is over as soon as nobody is active.
    for (auto objection : {InRange(settings.maxPlayers, 1, kMostPlayers, "the players of a room"),
                           InRange(settings.playerTtlMs, -1, kLongestTtlMs, "a player's time-to-live"),
                           InRange(settings.emptyRoomTtlMs, 0, kLongestTtlMs, "an empty room's time-to-live"),
                           ObjectionToProperties(settings.properties)}) {
        if (!objection.empty()) return objection;
    }
    return "";
}

std::string ObjectionToValues(const wire::Values& values) {
    // With the limit on each value, this bounds the texts and custom values of one event or call
    // to 32 times 512, or 16384 bytes.
    if (values.size() > kMostValues) return "there are too many values";
    for (const wire::Value& value : values) {
        if (auto objection = ObjectionTo(value); !objection.empty()) return objection;
    }
    return "";
}

std::string ObjectionToNumber(double number, const char* what) {
    // The number arrives as a double but must fit a float: 1e39 is finite as a double, yet above
    // the float's largest, about 3.4e38. Infinities and NaN fail the first test.
    constexpr double kLargest = std::numeric_limits<float>::max();
    if (std::isfinite(number) && std::abs(number) <= kLargest) return "";
    return std::string(what) + " is out of a float's range";
}

}  // namespace room_rules

}  // namespace backend
