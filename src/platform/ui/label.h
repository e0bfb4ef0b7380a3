#pragma once

#include <memory>
#include <string>

#include "platform/ui/canvas.h"

class FontFace;
struct TextLayout;

// A font from assets/fonts; the main one by default. What it lacks is taken from the other.
class Font {
public:
    static constexpr auto kMain = "main";
    static constexpr auto kKorean = "korean";

    static Font Load(const std::string& name);

    bool operator==(const Font&) const = default;
    FontFace& Face() const;

private:
    FontFace* face_ = nullptr;
};

struct TextStyle {
    Font font;
    float fontSize = 32;
    Vec2 alignment{0.5f, 0.5f};  // (0, 0) is the lower left corner
    bool wrap = true;
    bool richText = true;  // reads <color=#rrggbb>, <size=80%> and <b>; clear it for a text that a player wrote

    bool operator==(const TextStyle&) const = default;
};

// A text in a rectangle. One that would overflow wraps, then shrinks.
class Label : public Graphic {
public:
    Label() { raycastTarget = false; }

    std::string text;
    TextStyle style;
    Color outlineColor = kBlack;
    float outlineWidth = 0;  // in ems

    // Without its markup.
    const std::string& PlainText() const;
    // False when it overflows even shrunk, or lacks a glyph.
    bool Fits() const;
    // What the text covers, in the object's own space.
    Rect TextBounds() const;

    void Draw(Painter& painter) override;

private:
    const TextLayout& Layout() const;

    mutable std::shared_ptr<TextLayout> layout_;
};
