/*
 * Parses a JSON resource and reads it with checks, so that a wrong value raises an AssetError with
 * the file and the place in it. Load parses the text once; Find, At, Items and Members then give
 * out JsonAsset values that share that document and carry a longer place. The typed readers test
 * the kind through Expect before they read.
 */
#include "platform/json_asset.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/resources.h"
#include "platform/text_format.h"

namespace {

using Json = nlohmann::ordered_json;

// The cast holds because the stored pointers come from a Json: the root's from Load, the others
// from Inner.
const Json& Held(const std::shared_ptr<const void>& value) {
    return *static_cast<const Json*>(value.get());
}

}  // namespace

JsonAsset JsonAsset::Load(const std::string& file) {
    // One set of names for each object still open, the innermost last. The same name may thus
    // occur in two objects, while {"a": 1, "a": 2} is refused, which the parser alone would
    // accept.
    std::vector<std::set<std::string>> openObjects;
    const auto refuseTwins = [&](int, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::object_start) openObjects.emplace_back();
        if (event == Json::parse_event_t::object_end) openObjects.pop_back();
        if (event == Json::parse_event_t::key && !openObjects.back().insert(parsed.get<std::string>()).second)
            throw AssetError(file, parsed.dump() + " is given twice");
        // True keeps the parsed value; the callback drops nothing.
        return true;
    };
    JsonAsset document;
    document.file_ = file;
    try {
        document.value_ = std::make_shared<Json>(Json::parse(Resources::LoadText(file), refuseTwins));
    } catch (const Json::exception& error) {
        // The library's messages start with a bracketed tag and a space, and what follows is kept.
        // Without a space, npos + 1 wraps to 0 and the message stays whole.
        const std::string message = error.what();
        document.Fail(message.substr(message.find(' ') + 1));
    }
    return document;
}

void JsonAsset::Fail(const std::string& problem) const {
    throw AssetError(file_, place_.empty() ? problem : Text(place_, ": ", problem));
}

bool JsonAsset::IsNull() const {
    return Held(value_).is_null();
}

bool JsonAsset::IsList() const {
    return Held(value_).is_array();
}

bool JsonAsset::IsObject() const {
    return Held(value_).is_object();
}

bool JsonAsset::Flag() const {
    Expect(Held(value_).is_boolean(), "true or false");
    return Held(value_).get<bool>();
}

float JsonAsset::Number() const {
    // The test is made on the float, so 1e39, a valid JSON number, is refused because it is beyond
    // a float's range.
    Expect(Held(value_).is_number() && std::isfinite(Held(value_).get<float>()), "a number");
    return Held(value_).get<float>();
}

// The reference points into the parsed document, so it holds while some JsonAsset of that document
// is alive.
const std::string& JsonAsset::String() const {
    Expect(Held(value_).is_string(), "a text");
    return Held(value_).get_ref<const std::string&>();
}

std::vector<JsonAsset> JsonAsset::Items() const {
    Expect(IsList(), "a list");
    std::vector<JsonAsset> items;
    // The count so far is the item's index, so the third item's place ends in "2".
    for (const Json& item : Held(value_)) items.push_back(Inner(&item, Text(items.size())));
    return items;
}

std::vector<std::pair<std::string, JsonAsset>> JsonAsset::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string, JsonAsset>> members;
    for (const auto& [name, value] : Held(value_).items()) members.emplace_back(name, Inner(&value, name));
    return members;
}

std::optional<JsonAsset> JsonAsset::Find(const std::string& name) const {
    Expect(IsObject(), "an object");
    // A member whose value is null is present: it comes back as a JsonAsset for which IsNull is
    // true.
    if (!Held(value_).contains(name)) return std::nullopt;
    return Inner(&Held(value_).at(name), name);
}

JsonAsset JsonAsset::At(const std::string& name) const {
    const auto member = Find(name);
    if (!member) Fail(Text('"', name, "\" is missing"));
    return *member;
}

void JsonAsset::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, member] : Members()) {
        // Failing on the member rather than on this object puts the unknown name into the reported
        // place.
        if (std::ranges::find(names, name) == names.end()) member.Fail("unknown field");
    }
}

JsonAsset JsonAsset::Inner(const void* value, const std::string& step) const {
    JsonAsset inner = *this;
    // Points at the inner value but shares ownership of the whole document, so an inner JsonAsset
    // may outlive the one it came from.
    inner.value_ = {value_, value};
    // Steps are joined by slashes: "levels", then "2", then "name" give "levels/2/name".
    inner.place_ += place_.empty() ? step : "/" + step;
    return inner;
}

void JsonAsset::Expect(bool holds, const char* kind) const {
    if (!holds) Fail(Text("must be ", kind));
}
