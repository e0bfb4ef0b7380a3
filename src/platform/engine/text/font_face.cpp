/*
 * Opens font files with SDL_ttf, measures the spacing of characters and draws single glyphs into
 * bitmaps. A face opens its file twice: measuring_ stays at one large size, while drawing_ is
 * resized for each glyph, so drawing never upsets the measures. Faces are made on first use and
 * kept by name for the engine, and FaceFor turns to the others when a face lacks a character.
 */
#include "platform/engine/text/font_face.h"

#include <SDL_ttf.h>

#include <map>

#include "platform/engine/text/utf8.h"
#include "platform/per_engine.h"
#include "platform/resources.h"
#include "platform/ui/label.h"

namespace {

// Widths are measured at this size and divided by it: 128 pixels make 0.5 em.
constexpr int kMeasuringEm = 256;

struct FontLibrary {
    std::map<std::string, FontFace> faces;
};

}  // namespace

// SDL_ttf counts its starts and stops, so each face can hold its own. library_ is the first
// member, so it starts before the fonts open and stops after they close.
FontFace::Library::Library() {
    TTF_Init();
}

FontFace::Library::~Library() {
    TTF_Quit();
}

FontFace::FontFace(const std::string& name) : measuring_(Open(name)), drawing_(Open(name)) {}

FontFace::Handle FontFace::Open(const std::string& name) {
    const std::string file = "fonts/" + name + ".ttf";
    Handle font(TTF_OpenFont(Resources::PathOf(file).c_str(), kMeasuringEm), &TTF_CloseFont);
    if (!font) throw AssetError(file, TTF_GetError());
    // Hinting would fit glyphs to the pixel grid, and the widths would no longer scale evenly.
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

FontFace& FontFace::Named(const std::string& name) {
    // A map leaves its elements in place, so the face pointers that fonts and laid out texts hold
    // stay good when more faces load.
    return PerEngine<FontLibrary>().faces.try_emplace(name, name).first->second;
}

bool FontFace::Has(char32_t character) const {
    return TTF_GlyphIsProvided32(measuring_.get(), character);
}

FontFace* FontFace::FaceFor(char32_t character) {
    if (Has(character)) return this;
    for (const char* name : {Font::kMain, Font::kKorean}) {
        if (FontFace& other = Named(name); other.Has(character)) return &other;
    }
    return nullptr;
}

int FontFace::WidthOf(std::u32string_view characters) const {
    // The blanks keep a glyph's overhang out of the measure.
    std::string text = " ";
    for (char32_t character : characters) AppendCharacter(text, character);
    text += ' ';
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), text.c_str(), &width, nullptr);
    return width;
}

float FontFace::Advance(char32_t character, char32_t next) {
    // The key holds the character in its upper 32 bits and the next in its lower: 'A' before 'V'
    // gives 0x4100000056.
    const auto [entry, isNew] = advances_.try_emplace(std::uint64_t{character} << 32 | next);
    if (isNew) {
        // SDL_ttf tells a pair's kerning only through the width of the shaped pair. A ligature would falsify that.
        const bool mayJoin = character == 'f';
        if (mayJoin || !Has(next)) next = ' ';
        const char32_t pair[] = {character, next};
        // The added blanks cancel out. If the pair measures 320 and the second character alone
        // 160, the advance is 160 / 256 = 0.625 em.
        entry->second = static_cast<float>(WidthOf({pair, 2}) - WidthOf({&next, 1})) / kMeasuringEm;
    }
    return entry->second;
}

FontFace::Ink FontFace::Rasterise(char32_t character, int pixelsPerEm) {
    TTF_Font* font = drawing_.get();
    TTF_SetFontSize(font, pixelsPerEm);
    int left = 0, right = 0, bottom = 0, top = 0;
    TTF_GlyphMetrics32(font, character, &left, &right, &bottom, &top, nullptr);
    SDL_Surface* line = TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255});
    if (!line) return {Bitmap(1, 1), {}};
    // The row of the baseline in the rendered surface. With an ascent of 20, a glyph from 15 above
    // the baseline to 4 below it is cut from row 5, 20 rows high.
    const int baseline = std::max(TTF_FontAscent(font), top);
    return {Bitmap::Take(line).Cut(std::max(left, 0), baseline - top, right - left + 1, top - bottom + 1),
            Vec2(left, -top)};
}

Font Font::Load(const std::string& name) {
    Font font;
    font.face_ = &FontFace::Named(name);
    return font;
}

FontFace& Font::Face() const {
    return face_ ? *face_ : FontFace::Named(kMain);
}
