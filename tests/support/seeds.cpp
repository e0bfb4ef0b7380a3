/*
 * Reads a run's range of seeds from the environment, falling back on a count that depends on the
 * address sanitizer.
 */
#include "support/seeds.h"

#include <algorithm>
#include <cstdlib>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Text that is no number reads as 0 and so gives 1, not `otherwise`.
int AtLeastOne(const std::string& name, int otherwise) {
    const char* asked = std::getenv(name.c_str());
    return asked ? std::max(std::atoi(asked), 1) : otherwise;
}

}  // namespace

SeedRange AskedSeeds(const std::string& prefix, int usual, int sanitized) {
    return {.first = AtLeastOne(prefix + "FIRST_SEED", 1),
            .count = AtLeastOne(prefix + "SEEDS", kSanitized ? sanitized : usual)};
}
