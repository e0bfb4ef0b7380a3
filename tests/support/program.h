#pragma once

#include <filesystem>
#include <string>

struct Outcome {
    int status;
    std::string output;  // standard output and standard error together
};

// Runs a shell command in the build folder, with `input` on its standard input.
Outcome RunProgram(const std::string& command, const std::string& input = "");
