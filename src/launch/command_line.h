#pragma once

#include <functional>

#include "platform/engine/engine.h"

enum class Program { game, pilot };

// Reads the options, then calls `run` with the game that they describe, and gives its exit status. A bad option, or
// anything that `run` throws, ends as one line on standard error and a failing status.
int Launch(Program program, int argc, char** argv, const std::function<int(EngineOptions)>& run);
