/*
 * Runs the game in its window with the options that Launch passes on.
 */
#include "launch/command_line.h"
#include "platform/engine/host/game_window.h"

int main(int argc, char** argv) {
    return Launch(Program::game, argc, argv, [](EngineOptions options) {
        GameWindow(std::move(options)).Run();
        return 0;
    });
}
