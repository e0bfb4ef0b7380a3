#pragma once

#include <optional>

// The running counts inside warden and tree ids. An id is the digits of owner, code and count joined, and travels
// in 16 bits, so a count never passes kLargestCount: a send or a build that would pass it is refused.
class BatchNumbering {
public:
    static constexpr int kLargestCount = 999;
    static constexpr int kLargestBatch = 10;

    // The id of the count'th thing of that code and owner.
    static int Id(int owner, int code, int count);
    // The count inside an id made by Id, when the id does begin with the owner and the code.
    static std::optional<int> CountIn(int id, int owner, int code);
    // The owner whose digit begins the id, when the rest of it is an id of that owner's.
    static std::optional<int> OwnerIn(int id);
    // A batch of `number` after `base` stays within the counts.
    static bool Fits(int base, int number);
};
