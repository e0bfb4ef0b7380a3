#pragma once

#include <optional>
#include <vector>

#include "platform/ui/label.h"

struct PlacedGlyph {
    FontFace* face;
    char32_t character;
    Vec2 origin;  // on the baseline
    float size;   // of an em
    std::optional<Color> color;
    bool bold;
};

// A text set in a box: wrapped at blanks, and shrunk as far as it takes to fit.
struct TextLayout {
    TextLayout(std::string source, const TextStyle& textStyle, const Rect& frame);

    std::string text;
    TextStyle style;
    Rect box;

    std::vector<PlacedGlyph> glyphs;
    std::string plainText;
    Rect bounds;
    bool fits = true;
};
