/*
 * Decodes UTF-8 by hand to judge whether bytes are text, and builds on that to trim and check a
 * typed name.
 */
#include "wire/plain_text.h"

#include <algorithm>
#include <bit>

namespace {

bool Continues(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

bool wire::IsText(std::string_view bytes) {
    // Indexed by the count of leading one bits, 0 for ASCII. The 1 refuses a NUL, and the others
    // refuse overlong forms: C0 80 decodes to 0, below 0x80.
    constexpr char32_t kLeastOfLength[] = {1, 0, 0x80, 0x800, 0x10000};
    for (auto next = bytes.begin(); next != bytes.end();) {
        const unsigned char lead = *next++;
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4) return false;
        // The shift binds first. For C3 A9 the length is 2, C3 & 1F gives 3, and 3 << 6 | 29 gives
        // E9.
        char32_t character = lead & 0x7f >> length;
        for (int byte = 1; byte < length; ++byte) {
            if (next == bytes.end() || !Continues(*next)) return false;
            character = character << 6 | (*next++ & 0x3f);
        }
        const bool surrogate = character >= 0xd800 && character <= 0xdfff;
        if (character < kLeastOfLength[length] || character > 0x10ffff || surrogate) return false;
    }
    return true;
}

std::optional<std::string> wire::DisplayName(std::string_view typed) {
    constexpr auto kBlanks = " \t\r\n";
    const std::size_t first = typed.find_first_not_of(kBlanks);
    if (first == typed.npos) return std::nullopt;
    const std::string name(typed.substr(first, typed.find_last_not_of(kBlanks) + 1 - first));
    const bool control = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    // Counts the bytes that begin a character, so a two-byte letter counts once.
    const auto characters = std::ssize(name) - std::ranges::count_if(name, Continues);
    if (control || !IsText(name) || characters > kLongestName) return std::nullopt;
    return name;
}
