/*
 * Builds an event that carries its sending time as eight bytes, and reads that time back to
 * measure the delay. Both ends must run in one process, as they compare the same steady clock.
 */
#include "timed_event.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kEventCode = 1;
constexpr std::int64_t kMomentCode = 7;
constexpr int kMomentBytes = 8;
constexpr double kCell = 0.3;  // where a card would land

}  // namespace

wire::RaiseEvent TimedEvent(std::int64_t sequence) {
    const auto sent = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    wire::Bytes moment;
    // Highest byte first, the order in which SinceSent shifts them back in: 258 becomes six zero
    // bytes, then 1 and 2.
    for (int byte = kMomentBytes; byte-- > 0;) moment.data += static_cast<char>(sent >> 8 * byte);
    const double place = static_cast<double>(sequence % 20) * kCell;
    return {.code = kEventCode,
            .content = {wire::Int{sequence}, wire::Vector{place, -place, 0}, wire::Custom{kMomentCode, moment}}};
}

std::optional<std::chrono::nanoseconds> SinceSent(const wire::Values& content) {
    for (const wire::Value& value : content) {
        const auto* custom = std::get_if<wire::Custom>(&value);
        if (!custom || custom->code != kMomentCode || custom->bytes.data.size() != kMomentBytes) continue;
        std::uint64_t sent = 0;
        // As a signed char, a byte above 127 would overwrite the higher bits with ones.
        for (const unsigned char byte : custom->bytes.data) sent = sent << 8 | byte;
        return Clock::now() - Clock::time_point(Clock::duration(sent));
    }
    return std::nullopt;
}
