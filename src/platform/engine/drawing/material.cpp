/*
 * Reads and writes a material's parameters by name, through a table that maps each float's name to
 * a member of Material.
 */
#include "platform/graphics/material.h"

#include <stdexcept>

#include "platform/text_format.h"

namespace {

[[noreturn]] void Unknown(std::string_view name) {
    throw std::invalid_argument(Text("a material has no parameter \"", name, '"'));
}

// A pointer to member lets one table serve both reading and writing. Names must match exactly,
// case included, and an unknown one throws instead of giving a default.
float Material::*FloatNamed(std::string_view name) {
    constexpr std::pair<std::string_view, float Material::*> kFloats[] = {
        {"_GrayscaleAmount", &Material::grayscaleAmount}, {"_OutlineAlpha", &Material::outlineAlpha},
        {"_OutlineWidth", &Material::outlineWidth},       {"_InnerOutlineGlow", &Material::innerOutlineGlow},
        {"_FadeAmount", &Material::fadeAmount},           {"_StencilComp", &Material::stencilComp},
    };
    for (const auto& [known, field] : kFloats) {
        if (known == name) return field;
    }
    Unknown(name);
}

}  // namespace

float Material::GetFloat(std::string_view name) const {
    return this->*FloatNamed(name);
}

// The value is stored unclamped; the painter limits the fade and grey amounts when it draws.
void Material::SetFloat(std::string_view name, float value) {
    this->*FloatNamed(name) = value;
}

void Material::SetColor(std::string_view name, Color color) {
    if (name != "_OutlineColor") Unknown(name);
    outlineColor = color;
}
