#include <SDL.h>
#include <benchmark/benchmark.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <thread>

#include "crowded_battle.h"
#include "platform/engine/drawing/display.h"
#include "platform/scene/scenes.h"
#include "support/sign_in.h"

// What a player's window costs: the busiest battle and the scene changes, drawn on screen as the game draws them.
// They need a display (under Xvfb, OpenGL is the processor's own).

namespace {

constexpr Vec2 kWindow{540, 960};
using Clock = std::chrono::steady_clock;

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// Reading a pixel back waits until the frame has really been drawn.
void PresentAndWait(Driver& game, Display& window) {
    game.engine.MakeCurrent();
    window.Present();
    const SDL_Rect dot{0, 0, 1, 1};
    std::uint32_t pixel = 0;
    SDL_RenderReadPixels(window.Renderer(), &dot, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

double Milliseconds(Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

long ResidentKiB(pid_t process) {
    std::ifstream status(Text("/proc/", process, "/status"));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    throw std::runtime_error("no resident size for process " + std::to_string(process));
}

// The memory of a window of the same size that SDL alone opens and draws once.
long BareWindowKiB() {
    const std::string command =
        Text("echo $$; exec '", (InstalledAssets().parent_path() / "bare-window").string(), "' --hold 2>&1");
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    pid_t process = 0;
    if (output && std::fscanf(output.get(), "%d", &process) == 1) {
        for (char line[512]; std::fgets(line, sizeof line, output.get());) {
            if (!std::strstr(line, "The first frame is shown")) continue;
            const long resident = ResidentKiB(process);
            kill(process, SIGKILL);
            return resident;
        }
    }
    throw std::runtime_error("the bare window showed no frame");
}

// 300 wardens on the long mazes of both sides. The frames are timed back to back, then paced as the game's window
// paces them.
void CrowdedFrameInWindow(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("there is no display");
    CrowdedBattle crowd(300);
    // The frame's own cost, not the wait for the screen's refresh.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    Display window(Display::Kind::onScreen, kWindow);
    SDL_ShowWindow(window.Window());
    const auto present = [&] { PresentAndWait(crowd.game(), window); };
    for (auto _ : state) crowd.TakeTurn(present);
    state.counters["median_ms"] = crowd.Percentile(0.5);
    state.counters["p99_ms"] = crowd.Percentile(0.99);

    constexpr auto kPaced = std::chrono::seconds(5);
    constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
    const auto paced = [&] {
        int frames = 0;
        const auto start = Clock::now();
        for (auto due = start; due - start < kPaced; due = std::max(due + kFrame, Clock::now()), ++frames) {
            std::this_thread::sleep_until(due);
            crowd.game().Frames();
            present();
        }
        return frames / std::chrono::duration<double>(Clock::now() - start).count();
    };
    state.counters["paced_fps"] = paced();
    state.counters["resident_over_bare_mb"] = (ResidentKiB(getpid()) - BareWindowKiB()) / 1024.0;
}
BENCHMARK(CrowdedFrameInWindow)->Iterations(40)->Unit(benchmark::kMillisecond);

// The longest frame from a press until a second after the scene it leads to is shown; the press's own frames are not
// timed, since a scene changes at the start of the frame after the one that asked for it.
class SceneChanges {
public:
    SceneChanges()
        : game_({.profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true}})")}),
          window_(Display::Kind::onScreen, kWindow) {
        SDL_ShowWindow(window_.Window());
        ChooseToSignIn(game_);
        Change([] {}, "Lobby");
    }

    void Tap(std::string_view control, std::string_view scene) {
        if (!game_.UntilControl(control, 30)) throw std::runtime_error(Text("no control ", control));
        const Vec2 point = game_.PointOf(control);
        Change(
            [&] {
                game_.Press(point);
                game_.Release();
            },
            scene);
    }

    void Load(std::string_view scene) {
        Change([&] { Scenes::Load(scene); }, scene);
    }

    // By the scenes it went from and to.
    const std::map<std::string, double>& Longest() const { return longest_; }

private:
    void Change(const std::function<void()>& ask, std::string_view scene) {
        game_.engine.MakeCurrent();
        double& longest = longest_[Text(Scenes::Active().name, "_to_", scene, "_ms")];
        ask();
        constexpr double kWaitForTheScene = 60;
        int after = 0;
        for (int frame = 0; after < Driver::kFramesPerSecond; ++frame) {
            if (frame > kWaitForTheScene * Driver::kFramesPerSecond) throw std::runtime_error(Text("no scene ", scene));
            const auto start = Clock::now();
            game_.Frames();
            PresentAndWait(game_, window_);
            longest = std::max(longest, Milliseconds(Clock::now() - start));
            game_.engine.MakeCurrent();
            if (Scenes::Active().name == scene) ++after;
        }
    }

    Game game_;
    Display window_;
    std::map<std::string, double> longest_;
};

void SceneChangesInWindow(benchmark::State& state) {
    if (!HasDisplay()) return state.SkipWithError("there is no display");
    for (auto _ : state) {
        SceneChanges changes;
        changes.Tap("OpenStory", "WorldMap");
        changes.Tap("Level4", "WorldMap");
        changes.Tap("PlayLevel", "Story");
        changes.Load("Lobby");
        for (const char* mode : {"ModeFull", "ModeHalf"}) {
            changes.Tap("BattleButton", "Lobby");
            changes.Tap(mode, mode == std::string_view("ModeFull") ? "BattleFull" : "BattleHalf");
            changes.Load("Lobby");
        }
        for (const auto& [change, longest] : changes.Longest()) {
            state.counters[change] = std::max(static_cast<double>(state.counters[change]), longest);
        }
    }
}
BENCHMARK(SceneChangesInWindow)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
