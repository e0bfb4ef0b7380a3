/*
 * Sends the game's log lines to a rotating file in the data directory, and to stderr too in a
 * verbose run. The logger is kept per engine and set up from that engine's options.
 */
#include "platform/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include "platform/engine/engine.h"
#include "platform/per_engine.h"

namespace {

constexpr std::size_t kFileBytes = 2 << 20;
constexpr std::size_t kOlderFiles = 1;

struct GameLog {
    GameLog() {
        const EngineOptions& options = Engine::Current().Options();
        logger.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
            options.dataDir / "verdanquill.log", kFileBytes, kOlderFiles));
        if (options.verbose) logger.sinks().push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());
        logger.set_pattern("%Y-%m-%d %T.%e %l: %v");
        logger.set_level(spdlog::level::debug);
        // Debug lines may wait in the buffer until one of info or above pushes them out.
        logger.flush_on(spdlog::level::info);
    }

    spdlog::logger logger{"game"};
};

}  // namespace

bool Log::Wanted(Level level) {
    // Write does not ask this itself, so a debug line passed straight to it is logged in a quiet
    // run too.
    return level > Level::debug || Engine::Current().Options().verbose;
}

void Log::Write(Level level, std::string_view line) {
    // The level's number picks the entry, so the order here has to follow that of `Level`.
    constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                     spdlog::level::err};
    PerEngine<GameLog>().logger.log(kLevels[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}
