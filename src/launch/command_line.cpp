/*
 * Turns the arguments of the game or the pilot into `EngineOptions` and hands them to the caller's
 * `run`. `Launch` declares the options first, with callbacks that write into the same
 * `EngineOptions`, then parses, fills in the game's seed and data folder, and runs. Errors from
 * parsing and from `run` meet in one place, where their type picks the exit status.
 */
#include "launch/command_line.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <random>

#include "launch/backend_choice.h"
#include "platform/device.h"
#include "platform/engine/host/data_folder.h"
#include "platform/engine/notifications/reminder_book.h"
#include "platform/text_format.h"
#include "scenes/catalogue.h"
#include "wire/plain_text.h"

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
    // Without an `x` the height is read from empty text. `npos + 1` wraps to 0, so a plain
    // `substr` would read "800" a second time and take it for 800x800.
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

// An option whose value `take` may reject with `std::invalid_argument`.
CLI::Option* AddChecked(CLI::App& app, const std::string& name, std::function<void(const std::string&)> take,
                        const std::string& help) {
    // Copies `take` and `name`, since the callback runs during parsing, after this function has
    // returned. Rethrowing as a CLI error makes a bad value end with the usage status.
    const auto checked = [=](const std::string& text) {
        try {
            take(text);
        } catch (const std::invalid_argument& error) {
            throw CLI::ValidationError(name, error.what());
        }
    };
    return app.add_option_function<std::string>(name, checked, help);
}

void DeclareBackend(CLI::App& app, Program program, EngineOptions& options) {
    // 3,153,600,000 seconds is more than a 32-bit int holds, hence the `LL`.
    constexpr std::int64_t kCenturySeconds = 100LL * 365 * 24 * 3600;
    const auto takeName = [&](const std::string& name) {
        if (!wire::DisplayName(name))
            throw std::invalid_argument(Text("it takes 1 to ", wire::kLongestName, " characters"));
        options.playerName = name;
    };
    const auto takeProfile = [&](const std::string& file) {
        std::ifstream stream(file);
        UseBuiltInBackend(options, std::string(std::istreambuf_iterator(stream), {}));
    };
    const auto takeLead = [&](const std::string& text) {
        char* end = nullptr;
        options.clockAhead = std::strtod(text.c_str(), &end);
        // `end` stops at the first character not read, so "12s" is refused. Empty text needs its
        // own test, as nothing is left over there either. A NaN fails the comparison and is
        // refused too.
        if (!text.empty() && !*end && std::abs(options.clockAhead) <= kCenturySeconds) return;
        throw std::invalid_argument(text + " is not a number of seconds within a century");
    };
    const auto takeServer = [&](const std::string& address) { UseServer(options, address); };
    // The default, set before parsing so that `--server` or `--profile` can replace it.
    UseBuiltInBackend(options);
    auto* server = AddChecked(app, "--server", takeServer, "A server to play on, instead of the built-in backend")
                       ->type_name("HOST:PORT");
    AddChecked(app, "--name", takeName, "The display name for a first sign-in, instead of asking")->type_name("NAME");
    if (program != Program::pilot) return;
    // Refused together with `--server`, since both callbacks store a backend factory and one would
    // undo the other.
    AddChecked(app, "--profile", takeProfile, "The JSON that the player's node holds before the first sign-in")
        ->check(CLI::ExistingFile)
        ->excludes(server);
    AddChecked(app, "--clock-ahead", takeLead, "How far ahead the backend's and the device's clocks run")
        ->type_name("SECONDS")
        ->excludes(server);
}

}  // namespace

int Launch(Program program, int argc, char** argv, const std::function<int(EngineOptions)>& run) {
    const bool game = program == Program::game;
    // Stands outside the `try` because the handlers below still use it.
    CLI::App app(
        game ? "Verdanquill, a two-sided tower-defence game" : "Verdanquill, driven by commands on standard input",
        game ? "verdanquill" : "verdanquill-pilot");
    try {
        EngineOptions options{.scenes = GameScenes()};
        Declare(app, program, options);
        DeclareBackend(app, program, options);
        bool remindersOnly = false;
        if (game)
            app.add_flag("--deliver-reminders", remindersOnly,
                         "Post the reminders that are due to the desktop, and exit");
        app.parse(argc, argv);
        // A fresh seed for each launch of the game; the pilot keeps its default or the one given
        // with `--seed`.
        if (game) options.seed = std::random_device()();
        if (game && options.dataDir.empty()) options.dataDir = DefaultDataFolder();
        if (!remindersOnly) return run(std::move(options));
        DeliverReminders(options.dataDir, Device::SystemMilliseconds());
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // A request for help arrives as an exception too, and has to be caught before
        // `std::exception`, its base, or it would be reported as an error.
        return app.exit(help);
    } catch (const std::exception& error) {
        std::cerr << app.get_name() << ": " << error.what() << '\n';
        return dynamic_cast<const CLI::Error*>(&error) ? kUsageStatus : EXIT_FAILURE;
    }
}
