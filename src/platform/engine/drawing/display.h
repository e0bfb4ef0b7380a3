#pragma once

#include <memory>

#include "platform/engine/drawing/bitmap.h"
#include "platform/geometry.h"

class SceneRenderer;
struct SDL_Renderer;
struct SDL_Window;

// A window, seen or unseen, that one engine's frames are drawn in.
class Display {
public:
    enum class Kind { onScreen, offScreen };

    // The window starts hidden. Throws when there is no display or no OpenGL.
    Display(Kind kind, Vec2 size);
    ~Display();

    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    Vec2 SizeInPixels() const;

    // Each draws the current engine's scene.
    void Present();
    Bitmap Capture();

private:
    struct Video {
        explicit Video(Kind kind);
        ~Video();
    };

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_;
    std::unique_ptr<SceneRenderer> scene_;
};
