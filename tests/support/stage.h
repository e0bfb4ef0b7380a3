#pragma once

#include <functional>
#include <string>

#include "pilot/driver.h"
#include "platform/scene.h"

// A running engine with a scene of the test's own making.
class Stage : private TemporaryFolder, public Driver {
public:
    // `build` makes the scene with build index 0.
    explicit Stage(
        std::function<void()> build = [] {}, EngineOptions options = {});

    // Puts a file ahead of the game's own assets, for this engine alone.
    void WriteAsset(const std::string& file, const std::string& content);
};

// The message of the exception that `action` throws; empty when it throws none.
std::string ErrorOf(const std::function<void()>& action);
