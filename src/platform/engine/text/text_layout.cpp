/*
 * Lays a text out in a frame: it reads the markup, measures the letters, wraps them into lines and
 * places a glyph for each visible letter. Measures are in ems, so when the block does not fit, the
 * constructor only wraps again at a smaller size, without measuring anew. fits is cleared when a
 * character is in none of the faces or when even the smallest size tried is too large.
 */
#include "platform/engine/text/text_layout.h"

#include <span>

#include "platform/engine/text/font_face.h"
#include "platform/engine/text/rich_text.h"
#include "platform/engine/text/utf8.h"

namespace {

// In ems.
constexpr float kLineGap = 0.22f;
constexpr float kBaselineAboveFoot = 0.13f;

constexpr float kSmallestShrink = 0.5f;
// The sizes tried go 1, 0.96, 0.92 and so on. The last is 0.52, since the next step would fall
// below the limit.
constexpr float kShrinkStep = 0.04f;

// Lengths are in ems of the label's font size.
struct Letter : StyledCharacter {
    FontFace* face;
    float advance;
};

struct Line {
    std::span<const Letter> letters;
    float width = 0;
    float height = 1;
};

struct Block {
    std::vector<Line> lines;
    Vec2 size;
    bool splitsAWord = false;
};

std::vector<Letter> Measure(const std::vector<StyledCharacter>& characters, FontFace& preferred, bool& complete) {
    std::vector<Letter> letters;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        Letter letter{characters[i], &preferred, 0};
        if (letter.character != '\n') {
            if (FontFace* face = preferred.FaceFor(letter.character)) {
                letter.face = face;
            } else {
                letter.character = '?';
                complete = false;
            }
            // A line feed or the end of the text counts as a blank here, so the last letter of a
            // line is not kerned against a control character.
            const char32_t next = i + 1 < characters.size() ? std::max(characters[i + 1].character, U' ') : ' ';
            letter.advance = letter.face->Advance(letter.character, next) * letter.scale;
        }
        letters.push_back(letter);
    }
    return letters;
}

// How many of `letters` go on one line; the blank or line feed that ends it is not counted.
std::size_t LineLength(std::span<const Letter> letters, float room, bool& splitsAWord) {
    float width = 0;
    std::size_t lastBlank = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        if (letters[i].character == '\n') return i;
        if (letters[i].character == ' ') lastBlank = i;
        width += letters[i].advance;
        // The first letter is taken even if it is wider than the room; otherwise Wrap would never
        // get past it.
        if (width <= room || i == 0) continue;
        // With advances of 1 and room for 4, "ab cd" overflows at 'd' and breaks at index 2, the
        // blank. A blank at index 0 does not count, as breaking there would give an empty line.
        if (lastBlank > 0) return lastBlank;
        splitsAWord = true;
        return i;
    }
    return letters.size();
}

Block Wrap(std::span<const Letter> letters, float room) {
    // Each line adds a gap, so the height starts one gap short: two lines of height 1 make 2.22,
    // not 2.44.
    Block block{.size = {0, -kLineGap}};
    // Runs at least once, so an empty text still has one line, of height 1.
    do {
        Line line{letters.first(LineLength(letters, room, block.splitsAWord))};
        for (const Letter& letter : line.letters) {
            line.width += letter.advance;
            line.height = std::max(line.height, letter.scale);
        }
        block.size = {std::max(block.size.x, line.width), block.size.y + line.height + kLineGap};
        block.lines.push_back(line);
        letters = letters.subspan(line.letters.size());
        // Drops the one blank or line feed at which the line ended. A line feed at the very end of
        // the text therefore adds no empty line.
        if (!letters.empty() && letters.front().character <= ' ') letters = letters.subspan(1);
    } while (!letters.empty());
    return block;
}

}  // namespace

TextLayout::TextLayout(std::string source, const TextStyle& textStyle, const Rect& frame)
    : text(std::move(source)), style(textStyle), box(frame) {
    const auto characters = ReadRichText(text, style.richText);
    for (const auto& styled : characters) AppendCharacter(plainText, styled.character);
    const auto letters = Measure(characters, style.font.Face(), fits);

    Block block;
    float em = style.fontSize;
    for (float shrink = 1;; shrink -= kShrinkStep) {
        em = style.fontSize * shrink;
        const Vec2 room = box.Size() / em;
        // Without wrapping, lines end only at line feeds, and a line that is too wide is met by
        // shrinking alone.
        block = Wrap(letters, style.wrap ? room.x : INFINITY);
        if (!block.splitsAWord && block.size.x <= room.x && block.size.y <= room.y) break;
        if (shrink - kShrinkStep < kSmallestShrink) {
            fits = false;
            break;
        }
    }

    // The alignment shares out the space left over: with 10 to spare, 0.5 puts 5 on either side.
    // If the block is too large the space is negative, and the block overhangs in the same
    // proportion.
    bounds.min = box.min + (box.Size() - block.size * em) * style.alignment;
    bounds.max = bounds.min + block.size * em;
    float top = bounds.max.y;
    for (const Line& line : block.lines) {
        // Each line is aligned within the block's width. y grows upwards here, and the baseline of
        // a line of height 1 lies 0.87 em below its top.
        Vec2 pen{bounds.min.x + (block.size.x - line.width) * em * style.alignment.x,
                 top - line.height * (1 - kBaselineAboveFoot) * em};
        for (const Letter& letter : line.letters) {
            if (letter.character != ' ') {
                glyphs.push_back({letter.face, letter.character, pen, letter.scale * em, letter.color, letter.bold});
            }
            pen.x += letter.advance * em;
        }
        top -= (line.height + kLineGap) * em;
    }
}
