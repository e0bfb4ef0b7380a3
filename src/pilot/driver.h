#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "pilot/screen_reading.h"
#include "platform/engine/drawing/bitmap.h"
#include "platform/engine/engine.h"
#include "platform/engine/host/temporary_folder.h"
#include "wire/data_node.h"

class Display;

// An action that could not be done; the game itself is unharmed.
class DriverError : public std::runtime_error {
    using runtime_error::runtime_error;
};

// Plays a game without a window or a sound device, through the same input path as a player, on virtual time unless its
// backend is a server. The pilot and the tests both stand on it. Every call makes its engine the current one.
class Driver {
    TemporaryFolder scratch_;

public:
    static constexpr int kFramesPerSecond = 60;

    // Runs the first frame. The data folder is a temporary one unless `options` names one.
    explicit Driver(EngineOptions options);
    ~Driver();

    Engine engine;

    void Frames(int count = 1);
    void Run(double seconds);
    // False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds);
    [[nodiscard]] bool UntilScene(std::string_view name, double seconds);
    [[nodiscard]] bool UntilText(std::string_view text, double seconds);
    [[nodiscard]] bool UntilControl(std::string_view name, double seconds);

    // Each runs the game until it has taken the input in.
    void Press(Vec2 point);
    void Move(Vec2 point);
    void Release();
    void Tap(Vec2 point);
    void Tap(std::string_view control) { Tap(PointOf(control)); }
    void Drag(Vec2 from, Vec2 to, double seconds);
    void Wheel(Vec2 point, float notches);
    void Key(std::string_view name);
    void Type(std::string_view text);
    void Load(std::string_view scene);

    // These paths lead from the player's node, with a slash between keys. `Db` is what the backend holds there.
    DataNode Db(std::string_view path);
    // Writes as the game does, and runs it until the backend has answered, unless the network is down.
    void Put(std::string_view path, std::string_view json);
    void NetDown();
    void NetUp();
    // How long each message takes to or from a built-in backend.
    void NetDelay(double seconds);

    ScreenReading Screen();
    // Where to press that control.
    Vec2 PointOf(std::string_view control);
    Bitmap Capture();
    void Shot(const std::filesystem::path& png);

private:
    class InputQueue& Input();
    void TakeInputIn();
    Display& Eye();
    class Connection& Line();
    float AwaitFrame();

    std::chrono::steady_clock::time_point lastFrame_;
    std::unique_ptr<Display> display_;
};
