#include "support/stage.h"

#include <fstream>

namespace {

constexpr int kFramesPerSecond = 60;

EngineOptions Completed(EngineOptions options, std::function<void()> build, const std::filesystem::path& folder) {
    if (options.dataDir.empty()) options.dataDir = folder / "data";
    options.assetDirs.insert(options.assetDirs.begin(), folder / "assets");
    options.scenes.push_back({0, "Stage", std::move(build)});
    return options;
}

}  // namespace

Stage::Stage(std::function<void()> build, EngineOptions options)
    : engine(Completed(std::move(options), std::move(build), folder_.Path())) {
    Frames();
}

void Stage::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.Step(1.f / kFramesPerSecond);
}

void Stage::Run(double seconds) {
    Frames(static_cast<int>(std::lround(seconds * kFramesPerSecond)));
}

void Stage::WriteAsset(const std::string& file, const std::string& content) {
    const auto path = folder_.Path() / "assets" / file;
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
