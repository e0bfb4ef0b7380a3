#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/scene/scenes.h"

namespace wire {
class Endpoint;
}

// The folder assets/ beside the running program.
std::filesystem::path InstalledAssets();

struct EngineOptions {
    std::filesystem::path dataDir;
    std::vector<std::filesystem::path> assetDirs{InstalledAssets()};  // the first that has a file gives it
    std::vector<SceneDefinition> scenes;                              // build index 0 opens at the first frame
    Vec2 windowSize{540, 960};
    std::uint64_t seed = 1;
    bool verbose = false;

    // The device.
    std::string language;  // such as "fr" or "fr_CA"; empty for the system's
    float dpi = 96;
    bool sound = false;
    bool virtualTime = false;  // the clock runs from `virtualStart` with the frames, and local time is UTC
    std::chrono::sys_seconds virtualStart = std::chrono::sys_days(std::chrono::year(2026) / 1 / 1);
    double clockAhead = 0;  // seconds
    std::function<void(const std::string& url)> openUrl;
    std::function<void(bool awake)> keepScreenAwake;

    // The backend. It is opened once the engine is current and has its data folder; without one it is out of reach.
    std::function<std::shared_ptr<wire::Endpoint>()> openBackend;
    bool remoteBackend = false;  // then time cannot be virtual
    std::string playerName;      // for a first sign-in, instead of asking
};

// One running game. It owns every piece of state (see `PerEngine`), and the platform's functions act on whichever
// engine is current on the calling thread: the one last made, stepped or chosen.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    static Engine& Current();
    void MakeCurrent();

    // Runs one frame, all but the drawing.
    void Step(float realSeconds);

    const EngineOptions& Options() const { return options_; }
    void* StateIn(std::size_t slot, std::shared_ptr<void> (*make)());

private:
    struct State {
        std::size_t slot;
        std::shared_ptr<void> value;
    };

    void OpenHost();
    void ReleaseStates();

    EngineOptions options_;
    std::vector<State> states_;  // in the order they were made
    std::vector<void*> statesBySlot_;
};
