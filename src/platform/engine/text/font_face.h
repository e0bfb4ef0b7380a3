#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/engine/drawing/bitmap.h"
#include "platform/geometry.h"

struct _TTF_Font;

// A font file. It measures in ems, so a text is laid out alike at every density.
class FontFace {
public:
    explicit FontFace(const std::string& name);

    // The current engine's, from assets/fonts.
    static FontFace& Named(const std::string& name);
    // This face if it has the character, else the first of the game's faces that does, else none.
    FontFace* FaceFor(char32_t character);

    // From this character's origin to the next one's, kerning included.
    float Advance(char32_t character, char32_t next);

    struct Ink {
        Bitmap bitmap;
        Vec2 corner;  // its top left, in pixels from the origin, y down
    };
    Ink Rasterise(char32_t character, int pixelsPerEm);

private:
    struct Library {
        Library();
        ~Library();
    };
    using Handle = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    static Handle Open(const std::string& name);
    bool Has(char32_t character) const;
    int WidthOf(std::u32string_view characters) const;

    Library library_;
    Handle measuring_;
    Handle drawing_;
    std::unordered_map<std::uint64_t, float> advances_;
};
