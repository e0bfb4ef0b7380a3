#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// What a player could read and press at this moment, in screen points.
struct ScreenReading {
    struct Text {
        std::string name;
        std::string text;
        Rect rect;
        bool fits;
        bool covered;  // under a panel or anything else drawn over it that is not its own
    };
    struct Control {
        std::string name;
        Rect rect;
        Vec2 point;  // where a press reaches it
    };

    // Of the current engine.
    static ScreenReading Take();

    bool Shows(std::string_view text) const;
    const Control* FindControl(std::string_view name) const;

    std::string scene;
    std::vector<Text> texts;
    std::vector<Control> controls;
};
