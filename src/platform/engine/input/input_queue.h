#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/engine/input/pointer_router.h"
#include "platform/input.h"

// Takes what the window or the pilot reports, and lets it into the game frame by frame.
class InputQueue {
public:
    void Move(Vec2 screenPoint) { waiting_.push_back({Kind::move, screenPoint}); }
    void Press() { waiting_.push_back({Kind::press}); }
    void Release() { waiting_.push_back({Kind::release}); }
    void Turn(float wheelNotches) { waiting_.push_back({.kind = Kind::wheel, .notches = wheelNotches}); }
    void Strike(Input::Keystroke keystroke) { waiting_.push_back({.kind = Kind::key, .keystroke = keystroke}); }
    void Type(std::string_view utf8);
    // By the name that SDL gives it: "Return", "Backspace", "Escape".
    static std::optional<Input::Key> KeyNamed(std::string_view name);

    bool Idle() const { return waiting_.empty(); }
    void Dispatch();

    // This frame's state.
    Vec2 position;
    bool held = false;
    bool pressed = false;
    bool released = false;
    std::vector<Input::Keystroke> keystrokes;

private:
    enum class Kind { move, press, release, wheel, key };
    struct Report {
        Kind kind;
        Vec2 point;
        float notches = 0;
        Input::Keystroke keystroke{};
    };

    std::deque<Report> waiting_;
    PointerRouter router_;
};
