#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

// Starts the program `words[0]` with the rest as its arguments, its standard output and error going to `output`. It
// is killed when its parent dies.
pid_t SpawnWithOutput(std::vector<std::string> words, const std::filesystem::path& output);
