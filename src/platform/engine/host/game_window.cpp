/*
 * Runs an engine in an SDL window. The display is made first, then the engine with its options
 * adapted to the desktop, and Dress comes last because it finds the icon through the current
 * engine. Run then repeats one cycle, at most about 60 times a second: wait, pass the pending
 * events to Handle, step the engine, present the picture. Handle turns SDL events into InputQueue
 * reports and ends the loop on a quit event.
 */
#include "platform/engine/host/game_window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <thread>

#include "platform/device.h"
#include "platform/engine/drawing/window_size.h"
#include "platform/engine/input/input_queue.h"
#include "platform/log.h"
#include "platform/per_engine.h"
#include "platform/resources.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
// After a stall the game goes on from where it was, rather than leaping ahead.
constexpr float kLongestFrameSeconds = 1 / 3.f;
constexpr SDL_Point kSmallestWindow{180, 320};
constexpr float kShareOfDesktop = 0.92f;

// Replaces the sound setting and both callbacks whatever the caller gave. The dpi changes only if
// SDL reports a positive one.
EngineOptions OnDesktop(EngineOptions options) {
    if (float dpi = 0; SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) options.dpi = dpi;
    options.sound = true;
    options.openUrl = [](const std::string& url) {
        if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open ", url, ": ", SDL_GetError());
    };
    options.keepScreenAwake = [](bool awake) { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); };
    return options;
}

void ShrinkToDesktop(SDL_Window* window) {
    SDL_Rect desktop;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || height <= desktop.h) return;
    // On a desktop with 800 usable units of height, a 540 by 960 window gets the factor 0.92 * 800
    // / 960, about 0.767, and becomes 414 by 736. One factor for both sides keeps the proportions.
    const float factor = kShareOfDesktop * desktop.h / height;
    SDL_SetWindowSize(window, RoundToInt(width * factor), RoundToInt(height * factor));
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace

GameWindow::GameWindow(EngineOptions options)
    : display_(Display::Kind::onScreen, options.windowSize), engine_(OnDesktop(std::move(options))) {
    Dress();
}

void GameWindow::Dress() {
    SDL_Window* window = display_.Window();
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    // The click that gives the window focus also reaches the game as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Surface* icon = IMG_Load(Resources::PathOf("art/app_icon.svg").c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    ShrinkToDesktop(window);
    SDL_ShowWindow(window);
}

void GameWindow::Run() {
    // Set one frame back, so that the first step gets about a sixtieth of a second rather than
    // nothing.
    auto last = Clock::now() - kFrame;
    bool first = true;
    // Counting from the last due time keeps the pace even when the work per frame varies. A late
    // frame moves the schedule to now: after one of 100 ms the next starts at once, but the missed
    // ones are not made up in a burst.
    for (auto due = Clock::now();; due = std::max(due + kFrame, Clock::now())) {
        std::this_thread::sleep_until(due);
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (!Handle(event)) return;
        }
        // Refreshed after the events and before the step, so that a resize counts in the same
        // frame.
        PerEngine<WindowSize>().pixels = display_.SizeInPixels();
        const auto now = Clock::now();
        // `last` moves on to now even when the step is capped, so a stall of 2 s is stepped as a
        // third of a second and the rest is dropped.
        engine_.Step(
            std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), kLongestFrameSeconds));
        // A hidden or minimized window skips only the drawing; the engine has still been stepped.
        if (!(SDL_GetWindowFlags(display_.Window()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED))) display_.Present();
        if (std::exchange(first, false)) Log::Info("The first frame is shown");
    }
}

// SDL reports the first finger as the mouse's left button.
bool GameWindow::Handle(const SDL_Event& event) {
    auto& input = PerEngine<InputQueue>();
    // SDL gives window units, which on a dense display are not pixels: with 540 units over 1080
    // pixels, x = 270 becomes 540.
    const auto moveTo = [&](int x, int y) {
        int width = 1, height = 1;
        SDL_GetWindowSize(display_.Window(), &width, &height);
        input.Move(Vec2(x, y) * display_.SizeInPixels() / Vec2(width, height));
    };
    switch (event.type) {
        case SDL_QUIT: return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                // Losing and gaining focus raise the same event, which does not say which of them
                // happened.
                Device::OnPauseOrResume().Raise();
            }
            break;
        case SDL_MOUSEMOTION: moveTo(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // Queued before the press or release, so that it happens at its own place even if no
            // motion was reported first.
            moveTo(event.button.x, event.button.y);
            event.type == SDL_MOUSEBUTTONDOWN ? input.Press() : input.Release();
            break;
        // Sideways scrolling counts as well: to the right is the same as down.
        case SDL_MOUSEWHEEL: input.Turn(event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_TEXTINPUT: input.Type(event.text.text); break;
        case SDL_KEYDOWN:
            // Characters arrive through SDL_TEXTINPUT, so just the keys that KeyNamed knows are
            // taken here.
            if (const auto key = InputQueue::KeyNamed(SDL_GetKeyName(event.key.keysym.sym))) input.Strike({*key});
            break;
    }
    return true;
}
