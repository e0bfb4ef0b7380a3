/*
 * Builds the engine's options from a `GameOptions`, starts a game on them under the pilot's
 * driver, and runs several games in step. Replacement assets are written into a folder that is
 * listed ahead of the installed ones. The built-in backend is set up in every case, and a named
 * server is applied after it.
 */
#include "support/game.h"

#include <fstream>

#include "backend/built_in_backend.h"
#include "launch/backend_choice.h"
#include "scenes/catalogue.h"

namespace {

std::filesystem::path Written(const std::filesystem::path& file, const std::string& content) {
    create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

EngineOptions Described(const GameOptions& game, const std::filesystem::path& assets) {
    for (const auto& [file, content] : game.assets) Written(assets / file, content);
    EngineOptions options{.dataDir = game.dataDir,
                          .assetDirs = {assets, InstalledAssets()},
                          .scenes = game.scenes.empty() ? GameScenes() : game.scenes,
                          .windowSize = game.size,
                          .seed = game.seed,
                          .language = game.language,
                          .clockAhead = game.clockAhead,
                          .playerName = game.name};
    UseBuiltInBackend(options, game.profile, game.backend ? game.backend->backend : nullptr);
    if (!game.server.empty()) UseServer(options, game.server);
    return options;
}

}  // namespace

// `folder` is declared before `backend`, so its path is ready here for both the configuration and
// the backend.
SharedBackend::SharedBackend(const std::string& config) {
    const auto file = config.empty() ? InstalledAssets() / backend::BackendConfig::kShippedAsset
                                     : Written(folder.Path() / "backend.json", config);
    backend = std::make_shared<backend::BuiltInBackend>(folder.Path(), backend::BackendConfig::Load(file),
                                                        backend::BuiltInBackend::Pace::virtualTime);
}

// `TemporaryFolder` stands first among the bases, so `Path()` exists before the driver is built
// and the folder goes only after the driver has gone.
Game::Game(const GameOptions& options) : Driver(Described(options, Path())) {}

bool RunTogetherUntil(const std::vector<Driver*>& games, const std::function<bool()>& done, double seconds) {
    // `done` is asked before each round and once more after the last, so a condition that the last
    // round fulfils still counts. With 0 seconds it is asked once and no frame runs.
    for (long left = std::lround(seconds * Driver::kFramesPerSecond); !done(); --left) {
        if (left <= 0) return false;
        for (Driver* game : games) game->Frames();
    }
    return true;
}

void RunTogether(const std::vector<Driver*>& games, double seconds) {
    const auto never = [] { return false; };
    std::ignore = RunTogetherUntil(games, never, seconds);
}
