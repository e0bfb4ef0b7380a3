/*
 * Starts an engine on a scene that the test builds, with a temporary folder as its first asset
 * folder.
 */
#include "support/stage.h"

#include <fstream>

namespace {

EngineOptions Staged(EngineOptions options, std::function<void()> build, const std::filesystem::path& assets) {
    options.assetDirs.insert(options.assetDirs.begin(), assets);
    options.scenes.push_back({0, "Stage", std::move(build)});
    return options;
}

}  // namespace

// `TemporaryFolder` is the first base, so the folder exists before `Path()` is handed to `Driver`,
// and it is destroyed after the engine.
Stage::Stage(std::function<void()> build, EngineOptions options)
    : Driver(Staged(std::move(options), std::move(build), Path())) {}

void Stage::WriteAsset(const std::string& file, const std::string& content) {
    const auto path = Path() / file;
    create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}
