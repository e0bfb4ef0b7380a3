/*
 * Runs commands from standard input on a driver; the exit code is 1 if RunCommands returns false.
 */
#include <iostream>

#include "launch/command_line.h"
#include "pilot/commands.h"

int main(int argc, char** argv) {
    return Launch(Program::pilot, argc, argv, [](EngineOptions options) {
        Driver driver(std::move(options));
        return RunCommands(driver, std::cin, std::cout) ? 0 : 1;
    });
}
