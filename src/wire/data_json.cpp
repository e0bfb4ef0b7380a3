#include "wire/data_json.h"

#include <nlohmann/json.hpp>

#include "wire/codec.h"

namespace {

using nlohmann::json;

DataNode NodeOf(const json& value, std::size_t depth) {
    if (value.is_null()) return {};
    if (value.is_boolean()) return {value.get<bool>()};
    if (value.is_string()) return {value.get<std::string>()};
    if (value.is_number_float() || (value.is_number_unsigned() && value.get<std::uint64_t>() > INT64_MAX)) {
        return {value.get<double>()};
    }
    if (value.is_number()) return {value.get<std::int64_t>()};
    if (value.is_array()) throw std::invalid_argument("the database holds no lists");
    if (depth >= wire::kDeepestNode) throw std::invalid_argument("it is nested too deeply");
    DataNode node;
    for (const auto& [key, child] : value.items()) {
        if (key.empty()) throw std::invalid_argument("a key is empty");
        node.Set({&key, 1}, NodeOf(child, depth + 1));
    }
    return node;
}

json JsonOf(const DataNode& node) {
    json children;
    for (const auto& [key, child] : node.Children()) children[key] = JsonOf(child);
    return std::visit(
        [&]<class Held>(const Held& held) {
            if constexpr (std::is_arithmetic_v<Held> || std::is_same_v<Held, std::string>) return json(held);
            return std::move(children);
        },
        node.value);
}

}  // namespace

DataNode ParseJson(std::string_view text) {
    try {
        return NodeOf(json::parse(text), 0);
    } catch (const json::exception& error) {
        throw std::invalid_argument(error.what());
    }
}

std::string ToJson(const DataNode& node) {
    return JsonOf(node).dump();
}
