#pragma once

#include "platform/text_format.h"

// The game's log: a file in the data folder, and standard error too when verbose. The arguments are joined as by
// `Text`. `Debug` is for lines that come every frame: it costs nothing unless the game is verbose.
namespace Log {

enum class Level { debug, info, warning, error };

bool Wanted(Level level);
void Write(Level level, std::string_view line);

void At(Level level, const auto&... parts) {
    if (Wanted(level)) Write(level, Text(parts...));
}
void Debug(const auto&... parts) {
    At(Level::debug, parts...);
}
void Info(const auto&... parts) {
    At(Level::info, parts...);
}
void Warning(const auto&... parts) {
    At(Level::warning, parts...);
}
void Error(const auto&... parts) {
    At(Level::error, parts...);
}

}  // namespace Log
