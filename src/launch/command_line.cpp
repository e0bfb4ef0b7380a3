#include "launch/command_line.h"

#include <CLI/CLI.hpp>
#include <iostream>
#include <random>

#include "platform/engine/host/data_folder.h"
#include "platform/text_format.h"
#include "scenes/catalogue.h"

namespace {

constexpr int kUsageStatus = 2;

Vec2 ParseSize(const std::string& text) {
    constexpr int kSmallest = 100, kLargest = 8192;
    const auto side = [&](std::string_view digits) {
        const auto pixels = ParseInteger(digits);
        if (pixels && *pixels >= kSmallest && *pixels <= kLargest) return static_cast<float>(*pixels);
        throw CLI::ValidationError("--size", Text(text, " is not WxH, each from ", kSmallest, " to ", kLargest));
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

void Declare(CLI::App& app, Program program, EngineOptions& options) {
    app.add_option("--data-dir", options.dataDir, "Where the player's data and the log are kept")->type_name("DIR");
    app.add_option("--lang", options.language, "The language, instead of the system's")
        ->check(CLI::IsMember({"en", "fr", "es", "ru", "ko"}));
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { options.windowSize = ParseSize(text); }, "The window, in pixels")
        ->type_name("WxH");
    app.add_flag("--verbose", options.verbose, "Write the log to standard error too");
    if (program == Program::pilot) app.add_option("--seed", options.seed, "The random seed")->capture_default_str();
}

}  // namespace

int Launch(Program program, int argc, char** argv, const std::function<int(EngineOptions)>& run) {
    const bool game = program == Program::game;
    CLI::App app(
        game ? "Verdanquill, a two-sided tower-defence game" : "Verdanquill, driven by commands on standard input",
        game ? "verdanquill" : "verdanquill-pilot");
    try {
        EngineOptions options{.scenes = GameScenes()};
        Declare(app, program, options);
        app.parse(argc, argv);
        if (game) options.seed = std::random_device()();
        if (game && options.dataDir.empty()) options.dataDir = DefaultDataFolder();
        return run(std::move(options));
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return dynamic_cast<const CLI::Error*>(&error) ? kUsageStatus : EXIT_FAILURE;
    }
}
