/*
 * Cuts a command line into words in one pass, then hands them out from the front, as text or as
 * checked numbers. Each read moves the shared position on, so callers must read arguments in the
 * order they were typed.
 */
#include "pilot/command_words.h"

#include <charconv>
#include <utility>

#include "pilot/driver.h"

CommandWords::CommandWords(std::string_view line) {
    bool inWord = false;
    char quote = 0;
    for (std::size_t at = 0; at < line.size(); ++at) {
        const char next = line[at];
        if (!quote && std::isspace(static_cast<unsigned char>(next))) {
            inWord = false;
            continue;
        }
        if (!inWord && next == '#') break;
        // An opening quote starts a word too, so "" yields an empty word rather than none.
        if (!std::exchange(inWord, true)) words_.emplace_back();

        const char after = at + 1 < line.size() ? line[at + 1] : '\0';
        // Within double quotes a backslash escapes only a quote or itself, within single quotes
        // nothing; one that ends the line stays as text.
        if (next == '\\' && after && (!quote || (quote == '"' && (after == '"' || after == '\\')))) {
            words_.back() += line[++at];
        } else if (quote ? next == quote : next == '"' || next == '\'') {
            quote = quote ? '\0' : next;
        } else {
            words_.back() += next;
        }
    }
    if (quote) throw DriverError("a quote is never closed");
}

double CommandWords::Number() {
    constexpr double kLargest = 1e7;
    const std::string word = Word();
    double number = 0;
    const auto read = std::from_chars(word.data(), word.data() + word.size(), number);
    // The negated comparison also turns away NaN, and the pointer check turns away "12px".
    if (read.ec != std::errc() || read.ptr != word.data() + word.size() || !(std::abs(number) <= kLargest)) {
        throw DriverError('"' + word + "\" is not a number of a sensible size");
    }
    return number;
}

double CommandWords::Duration() {
    const double seconds = Number();
    if (seconds < 0) throw DriverError("a time cannot be negative");
    return seconds;
}

Vec2 CommandWords::Point() {
    // Read in its own statement, because the order in which arguments are evaluated is not fixed.
    const double x = Number();
    return Vec2(x, Number());
}
