#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/host/temporary_folder.h"
#include "platform/scene.h"

// A running engine with an empty scene, for tests that set up their own objects.
class Stage {
public:
    // `build` makes the scene with build index 0; the data folder is a temporary one unless `options` names one.
    explicit Stage(
        std::function<void()> build = [] {}, EngineOptions options = {});

    void Frames(int count = 1);
    void Run(double seconds);
    // Puts a file ahead of the game's own assets, for this engine alone.
    void WriteAsset(const std::string& file, const std::string& content);

private:
    TemporaryFolder folder_;

public:
    Engine engine;
};

// The message of the exception that `action` throws; empty when it throws none.
std::string ErrorOf(const std::function<void()>& action);
