/*
 * Reads the operator's JSON settings into a BackendConfig and rejects what does not fit. Read
 * takes each known key out of the document, so whatever is left over is an unknown setting, and
 * then checks the contents. Load puts the file's name in front of any error from these steps.
 */
#include "backend/backend_config.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "backend/access_rules.h"
#include "wire/data_json.h"

namespace backend {

namespace {

using nlohmann::json;

json Take(json& document, const std::string& key, json::value_t kind) {
    // Indexing adds a missing key as null, which then fails the type check, so an absent setting
    // gives the same error as one of the wrong kind.
    json value = document[key];
    if (value.type() != kind) throw std::runtime_error('"' + key + "\" must be a JSON " + json(kind).type_name());
    document.erase(key);
    return value;
}

std::set<std::string> TakeNames(json& document, const std::string& key) {
    std::set<std::string> names;
    for (const json& name : Take(document, key, json::value_t::array)) {
        if (!name.is_string()) throw std::runtime_error('"' + key + "\" must hold only texts");
        names.insert(name.get<std::string>());
    }
    return names;
}

BackendConfig Read(std::istream& stream) {
    json document = json::parse(stream);
    if (!document.is_object()) throw std::runtime_error("it is not a JSON object");
    BackendConfig config;
    config.version = Take(document, "version", json::value_t::string);
    config.boards = TakeNames(document, "boards");
    config.computerNames = TakeNames(document, "computerNames");
    // Going through text turns the JSON library's value into a DataNode.
    config.remote = ParseJson(Take(document, "remote", json::value_t::object).dump());
    if (document.contains("news")) config.news = ParseJson(Take(document, "news", json::value_t::object).dump());
    // This must stay after the last Take, or a known setting would be reported as unknown.
    if (!document.empty()) throw std::runtime_error("there is no setting \"" + document.begin().key() + '"');

    for (const auto& [key, item] : config.news.Children()) {
        if (!item["title"].AsText() || !item["text"].AsText())
            throw std::runtime_error("the news \"" + key + "\" must have a \"title\" and a \"text\"");
    }
    // Boards share the top level of the tree with these keys, and the first key of a path alone
    // decides which rules and which source apply.
    for (const std::string taken : {kUsersKey, kVersionKey, kNewsKey}) {
        if (config.boards.contains(taken)) throw std::runtime_error("a board cannot be named \"" + taken + '"');
    }
    for (const auto& [key, value] : config.remote.Children()) {
        if (!value.AsInt() && !value.AsBool()) throw std::runtime_error(key + " is neither an integer nor a boolean");
    }
    return config;
}

}  // namespace

BackendConfig BackendConfig::Load(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("it cannot be opened");
        return Read(stream);
    } catch (const std::exception& error) {
        throw std::runtime_error("configuration " + file.string() + ": " + error.what());
    }
}

}  // namespace backend
