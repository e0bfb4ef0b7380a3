/*
 * Throws a logic_error that names the pointer type, demangled if possible.
 */
#include "platform/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

void ThrowNullRef(const std::type_info& pointerType) {
    // The demangled name comes from malloc, so free must release it.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), &std::free);
    throw std::logic_error(std::string("followed a missing or destroyed ") + (name ? name.get() : pointerType.name()));
}
