#pragma once

#include "platform/engine/drawing/display.h"
#include "platform/engine/engine.h"

union SDL_Event;

// The game as a player runs it: an engine in a window on the desktop, in real time.
class GameWindow {
public:
    explicit GameWindow(EngineOptions options);

    // Until the window is closed.
    void Run();

private:
    void Dress();
    // False when the game is to quit.
    bool Handle(const SDL_Event& event);

    Display display_;
    Engine engine_;
};
