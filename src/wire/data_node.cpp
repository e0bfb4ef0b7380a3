#include "wire/data_node.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

auto PlaceOf(auto& entries, std::string_view key) {
    return std::ranges::lower_bound(entries, key, {}, [](const auto& entry) { return std::string_view(entry.first); });
}

template <class Number>
std::optional<Number> Parsed(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    Number number{};
    const char* end = text->data() + text->size();
    const auto result = std::from_chars(text->data(), end, number);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace

bool DataNode::Exists() const {
    return !std::holds_alternative<std::monostate>(value) &&
           !(std::holds_alternative<Entries>(value) && Children().empty());
}

const DataNode& DataNode::operator[](std::string_view key) const {
    static const DataNode kAbsent;
    const auto place = PlaceOf(Children(), key);
    return place != Children().end() && place->first == key ? place->second : kAbsent;
}

const DataNode& DataNode::At(std::span<const std::string> path) const {
    return path.empty() ? *this : (*this)[path.front()].At(path.subspan(1));
}

const DataNode::Entries& DataNode::Children() const {
    static const Entries kNone;
    const auto* entries = std::get_if<Entries>(&value);
    return entries ? *entries : kNone;
}

void DataNode::Set(std::span<const std::string> path, DataNode node) {
    if (path.empty()) {
        *this = std::move(node);
        return;
    }
    if (!node.Exists() && !At(path).Exists()) return;
    auto& entries = std::holds_alternative<Entries>(value) ? std::get<Entries>(value) : value.emplace<Entries>();
    auto place = PlaceOf(entries, path.front());
    if (place == entries.end() || place->first != path.front())
        place = entries.emplace(place, path.front(), DataNode());
    place->second.Set(path.subspan(1), std::move(node));
    if (!place->second.Exists()) entries.erase(place);
    if (entries.empty()) value.emplace<std::monostate>();
}

std::optional<bool> DataNode::AsBool() const {
    const bool* flag = std::get_if<bool>(&value);
    return flag ? std::optional(*flag) : std::nullopt;
}

std::optional<std::string> DataNode::AsText() const {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* whole = std::get_if<std::int64_t>(&value)) return std::to_string(*whole);
    const auto* real = std::get_if<double>(&value);
    if (!real) return std::nullopt;
    char digits[400];  // the longest double without an exponent takes 327
    return std::string(digits, std::to_chars(digits, std::end(digits), *real, std::chars_format::fixed).ptr);
}

std::optional<std::int32_t> DataNode::AsInt() const {
    return Parsed<std::int32_t>(AsText());
}

std::optional<std::int64_t> DataNode::AsLong() const {
    return Parsed<std::int64_t>(AsText());
}

std::optional<float> DataNode::AsFloat() const {
    return Parsed<float>(AsText());
}
