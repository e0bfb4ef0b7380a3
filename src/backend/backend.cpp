/*
 * Gives the system clock's time in whole milliseconds since the epoch, rounded down.
 */
#include "backend/backend.h"

#include <chrono>

namespace backend {

std::int64_t Backend::SystemTime() {
    using namespace std::chrono;
    return floor<milliseconds>(system_clock::now()).time_since_epoch().count();
}

}  // namespace backend
