/*
 * Measures how long the game takes from being started to reporting its first frame, and how much
 * of that goes beyond a bare SDL window. Each round starts both programs in turn through a shell
 * and reads their output for the line that both print. Only the game's time becomes the
 * benchmark's own; the bare window's goes into the counters.
 */
#include <benchmark/benchmark.h>
#include <signal.h>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "platform/engine/engine.h"
#include "platform/engine/host/temporary_folder.h"
#include "platform/text_format.h"

namespace {

// From starting a program beside this one until it reports its first frame. Without a display it draws off screen.
double MillisecondsToFirstFrame(const std::string& program, const std::string& options = "") {
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    // The shell prints its process number and then `exec` puts the program in its place, so that
    // number is the program's. Errors join the output because the awaited line may be written to
    // stderr.
    const std::string command = Text("echo $$; exec env ", display ? "'" : "SDL_VIDEODRIVER=offscreen '",
                                     (InstalledAssets().parent_path() / program).string(), "' ", options, " 2>&1");
    const auto start = std::chrono::steady_clock::now();
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
    pid_t process = 0;
    if (output && std::fscanf(output.get(), "%d", &process) == 1) {
        for (char line[512]; std::fgets(line, sizeof line, output.get());) {
            if (!std::strstr(line, "The first frame is shown")) continue;
            const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
            // Comes before the return, since `pclose` then waits for the process to end and the
            // bare window would otherwise go on until it had finished by itself.
            kill(process, SIGKILL);
            return taken.count();
        }
    }
    throw std::runtime_error(program + " showed no frame");
}

// A first launch, the slowest, since it also makes the data folder and the database.
void LaunchToFirstFrame(benchmark::State& state) {
    double bare = 0, game = 0;
    for (auto _ : state) {
        const TemporaryFolder data;
        bare += MillisecondsToFirstFrame("bare-window");
        const double taken = MillisecondsToFirstFrame("verdanquill", "--verbose --data-dir " + data.Path().string());
        state.SetIterationTime(taken / 1000);
        game += taken;
    }
    state.counters["bare_window_ms"] = bare / state.iterations();
    state.counters["longer_by_ms"] = (game - bare) / state.iterations();
}
BENCHMARK(LaunchToFirstFrame)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
