/*
 * Converts between UTF-8 bytes and code points one character at a time; reading shortens the
 * caller's view, so calling until the view is empty walks a whole text.
 */
#include "platform/engine/text/utf8.h"

#include <bit>

char32_t TakeCharacter(std::string_view& text) {
    constexpr char32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;
    // The shift binds before the mask: for lead 0xe2, length is 3 and 0x7f >> 3 is 0x0f, which
    // leaves the payload 2.
    char32_t character = lead & 0x7f >> length;
    for (int byte = 1; byte < length; ++byte) {
        // The byte that breaks the sequence stays in the view, to be read as the next character's
        // lead.
        if (text.empty() || (text.front() & 0xc0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character <= 0x10ffff ? character : kReplacement;
}

void AppendCharacter(std::string& text, char32_t character) {
    constexpr unsigned char kLeads[] = {0, 0xc0, 0xe0, 0xf0};
    // 0x20ac passes two of the three thresholds, so two bytes follow the lead: 0xe2, 0x82, 0xac.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(kLeads[following] | character >> 6 * following);
    for (int left = following - 1; left >= 0; --left) text += static_cast<char>(0x80 | (character >> 6 * left & 0x3f));
}
