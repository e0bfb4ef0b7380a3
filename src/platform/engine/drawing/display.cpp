/*
 * Opens a window with an OpenGL renderer and draws the scene in it, to be shown or read back. The
 * members are built in the order video, window, renderer, scene, and each needs the one before.
 * They are torn down in reverse, also when a later step of the constructor throws.
 */
#include "platform/engine/drawing/display.h"

#include <SDL.h>

#include "platform/engine/drawing/scene_renderer.h"
#include "platform/text_format.h"

#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver stays loaded, or all that it keeps for good would look leaked.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
// SDL loses a block of the desktop bus's when it starts.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1";
}
// Keeps the leak checker from printing the suppressions it matched.
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace {

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(Text(what, ": ", SDL_GetError()));
}

}  // namespace

Display::Video::Video(Kind kind) {
    constexpr auto kNoDisplay = "there is no display to open the window on (is DISPLAY or WAYLAND_DISPLAY set?)";
    if (kind == Kind::offScreen) {
        // Override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves SIGINT and SIGTERM alone, rather than turning them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kNoDisplay);
    // Left to itself SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint means the driver was asked for, as it is off screen, so a driver without a picture is
    // refused only when SDL chose it.
    if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && (driver == "offscreen" || driver == "dummy")) {
        // The destructor does not run when the constructor throws, so the subsystem is shut down
        // by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(kNoDisplay);
    }
}

Display::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(Kind kind, Vec2 size)
    : video_(kind), window_(nullptr, &SDL_DestroyWindow), renderer_(nullptr, &SDL_DestroyRenderer) {
    window_.reset(SDL_CreateWindow(
        "Verdanquill", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, RoundToInt(size.x), RoundToInt(size.y),
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) Fail("cannot open the window");
    // Off screen, frames need not wait for a monitor.
    const Uint32 sync = kind == Kind::onScreen ? SDL_RENDERER_PRESENTVSYNC : 0;
    renderer_.reset(SDL_CreateRenderer(Window(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync));
    if (!renderer_) Fail("cannot draw with OpenGL");
    scene_ = std::make_unique<SceneRenderer>(Renderer());
}

// Defined here because destroying the scene renderer needs its full type, which the header only
// declares.
Display::~Display() = default;

Vec2 Display::SizeInPixels() const {
    int width = 0, height = 0;
    // Asks the renderer, as on a high-DPI screen the window's own size can be in larger units than
    // pixels.
    SDL_GetRendererOutputSize(Renderer(), &width, &height);
    return Vec2(width, height);
}

void Display::Present() {
    scene_->Draw();
    SDL_RenderPresent(Renderer());
}

Bitmap Display::Capture() {
    // Reads back what was just drawn without presenting it, since the contents of the back buffer
    // are not kept after a present.
    scene_->Draw();
    Bitmap frame(RoundToInt(SizeInPixels().x), RoundToInt(SizeInPixels().y));
    if (SDL_RenderReadPixels(Renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(),
                             frame.width * static_cast<int>(sizeof(Pixel))) != 0) {
        Fail("cannot read the frame");
    }
    // The frame is the finished picture, so any opacity left over from blending is made full.
    for (Pixel& pixel : frame.pixels) pixel.a = 255;
    return frame;
}
