/*
 * Packs a batch's owner, code and count into one number by writing their digits side by side, and
 * takes them apart again.
 */
#include "multiplayer/events/batch_numbering.h"

#include "platform/text_format.h"

int BatchNumbering::Id(int owner, int code, int count) {
    return static_cast<int>(ParseInteger(Text(owner, code, count)).value());
}

std::optional<int> BatchNumbering::CountIn(int id, int owner, int code) {
    const std::string digits = Text(id), prefix = Text(owner, code);
    if (id <= 0 || owner <= 0 || code <= 0 || digits.size() <= prefix.size() || !digits.starts_with(prefix))
        return std::nullopt;
    // For id 1412, owner 1 and code 4, the prefix is "14" and the count "12".
    const std::string count = digits.substr(prefix.size());
    // A count of 7 is written "7", never "07".
    if (count.size() > 1 && count.front() == '0') return std::nullopt;
    const auto parsed = ParseInteger(count);
    if (!parsed || *parsed > kLargestCount) return std::nullopt;
    return static_cast<int>(*parsed);
}

bool BatchNumbering::Fits(int base, int number) {
    return base >= 0 && number >= 1 && number <= kLargestBatch && base + number <= kLargestCount;
}

std::optional<int> BatchNumbering::OwnerIn(int id) {
    const std::string digits = Text(id);
    if (id <= 0 || digits.size() < 3) return std::nullopt;
    // Takes owner and code as one digit each; `CountIn` then refuses a zero in either, and a count
    // such as the "05" in 1405.
    const int owner = digits[0] - '0', code = digits[1] - '0';
    if (!CountIn(id, owner, code)) return std::nullopt;
    return owner;
}
