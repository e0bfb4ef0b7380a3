#pragma once

#include <filesystem>
#include <set>

#include "wire/data_node.h"

namespace backend {

// What the operator sets: see docs/server.md.
struct BackendConfig {
    static constexpr auto kShippedAsset = "balance/backend.json";

    // Throws a one-line error that names the file.
    static BackendConfig Load(const std::filesystem::path& file);

    std::string version;
    std::set<std::string> boards;
    std::set<std::string> computerNames;  // whose board rows any player may write
    DataNode remote;
    DataNode news;  // the community news, by key in the order they are shown, each with its "title" and "text"
};

}  // namespace backend
