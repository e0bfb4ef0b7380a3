/*
 * Parses the installed asset, applies the changes in order, so that a later one wins at the same
 * place, and runs `read` with the result on a new stage.
 */
#include "support/asset_faults.h"

#include <fstream>

#include "platform/engine/engine.h"
#include "support/stage.h"

std::string ErrorOfChanged(const std::string& asset, const std::vector<AssetChange>& changes,
                           const std::function<void()>& read) {
    nlohmann::json content = nlohmann::json::parse(std::ifstream(InstalledAssets() / asset));
    for (const auto& [place, value] : changes) content[nlohmann::json::json_pointer(place)] = value;
    Stage stage;
    stage.WriteAsset(asset, content.dump());
    return ErrorOf(read);
}
