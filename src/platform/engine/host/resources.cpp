/*
 * Finds resources by trying the engine's asset folders in order, and reads them whole.
 */
#include "platform/resources.h"

#include <fstream>
#include <sstream>

#include "platform/engine/engine.h"

std::filesystem::path Resources::PathOf(const std::string& file) {
    const auto& folders = Engine::Current().Options().assetDirs;
    for (const auto& folder : folders) {
        // With an error code, a folder that cannot be examined is passed over instead of ending
        // the search with an exception.
        std::error_code unreadable;
        if (is_regular_file(folder / file, unreadable)) return folder / file;
    }
    throw AssetError(file, "not found in " + folders.back().string());
}

std::string Resources::LoadText(const std::string& file) {
    std::ifstream stream(PathOf(file), std::ios::binary);
    if (!stream) throw AssetError(file, "cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}
