#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/color.h"

struct StyledCharacter {
    char32_t character = 0;
    float scale = 1;  // of the label's font size
    std::optional<Color> color;
    bool bold = false;
};

// Reads <color=#rrggbb>, <size=80%> and <b>, with their closing tags, when `markup` is set. Anything else is text.
std::vector<StyledCharacter> ReadRichText(std::string_view text, bool markup);
