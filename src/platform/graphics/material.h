#pragma once

#include <string_view>

#include "platform/color.h"

// The effects on one picture. Every drawable has its own copy.
struct Material {
    static constexpr float kStencilNotEqual = 6;

    float grayscaleAmount = 0;   // "_GrayscaleAmount": 0 to 1
    float outlineAlpha = 0;      // "_OutlineAlpha": 0 to 1
    float outlineWidth = 0.05f;  // "_OutlineWidth": a fraction of half the picture's shorter side
    Color outlineColor;          // "_OutlineColor"
    float innerOutlineGlow = 0;  // "_InnerOutlineGlow": 0 to 1, lights the picture up from its edge
    float fadeAmount = 0;        // "_FadeAmount": burns it away, wholly at 1
    float stencilComp = 0;       // "_StencilComp": under a `Mask`, `kStencilNotEqual` draws outside it, not inside

    // The same by name. An unknown name throws.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetColor(std::string_view name, Color color);
};
