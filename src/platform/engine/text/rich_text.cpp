/*
 * Turns text with simple tags into a list of characters that each carry their full style.
 * ReadRichText walks the text with a stack of styles: Apply pushes one for an opening tag and pops
 * one for a closing tag, and each character copies the top.
 */
#include "platform/engine/text/rich_text.h"

#include <charconv>

#include "platform/engine/text/utf8.h"

namespace {

// The number in a tag that is `before`, the number, then `after`.
std::optional<unsigned> NumberIn(std::string_view tag, std::string_view before, std::string_view after, int base) {
    if (!tag.starts_with(before)) return std::nullopt;
    unsigned number = 0;
    const char* end = tag.data() + tag.size();
    const auto read = std::from_chars(tag.data() + before.size(), end, number, base);
    // The rest must match exactly: "<size=80%>" gives 80, but "<size=80>" is refused. Missing
    // digits and a number too large for unsigned are refused as well.
    if (read.ec != std::errc() || std::string_view(read.ptr, end) != after) return std::nullopt;
    return number;
}

// Opens or closes a style; false when `tag` is none of ours.
bool Apply(std::string_view tag, std::vector<StyledCharacter>& styles) {
    if (tag == "</color>" || tag == "</size>" || tag == "</b>") {
        // A closing tag ends the latest style, whatever its kind. The first entry stays, so
        // styles.back() is valid even after surplus closing tags.
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    // Starts from a copy, so styles nest. A size replaces the outer one: 80% within 50% is 80%.
    StyledCharacter style = styles.back();
    if (const auto rgb = NumberIn(tag, "<color=#", ">", 16)) {
        style.color = Color::Hex(*rgb);
    } else if (const auto percent = NumberIn(tag, "<size=", "%>", 10)) {
        style.scale = *percent / 100.f;
    } else if (tag == "<b>") {
        style.bold = true;
    } else {
        return false;
    }
    styles.push_back(style);
    return true;
}

}  // namespace

std::vector<StyledCharacter> ReadRichText(std::string_view text, bool markup) {
    std::vector<StyledCharacter> characters;
    std::vector<StyledCharacter> styles(1);
    while (!text.empty()) {
        const std::size_t tagEnd = markup && text.front() == '<' ? text.find('>') : text.npos;
        if (tagEnd != text.npos && Apply(text.substr(0, tagEnd + 1), styles)) {
            text.remove_prefix(tagEnd + 1);
        } else if (const char32_t character = TakeCharacter(text); character >= ' ' || character == '\n') {
            // The '<' of an unknown or unclosed tag lands here as text, and reading goes on right
            // behind it. Control characters other than the line feed are dropped.
            characters.emplace_back(styles.back()).character = character;
        }
    }
    return characters;
}
