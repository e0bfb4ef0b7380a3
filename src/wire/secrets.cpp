/*
 * Wraps OpenSSL's random generator and SHA-256, turns their bytes into hexadecimal through one
 * helper, and throws when OpenSSL reports a failure.
 */
#include "wire/secrets.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace {

std::string Hex(const std::vector<unsigned char>& bytes) {
    constexpr auto kDigits = "0123456789abcdef";
    std::string digits;
    // High half first: AF becomes "af".
    for (const unsigned char byte : bytes) digits += {kDigits[byte >> 4], kDigits[byte & 15]};
    return digits;
}

}  // namespace

std::string wire::RandomDigits(std::size_t count) {
    // A byte gives two digits, so an odd count is rounded up and the spare digit cut off: 5 digits
    // take 3 bytes.
    std::vector<unsigned char> bytes((count + 1) / 2);
    if (RAND_bytes(bytes.data(), bytes.size()) != 1) throw std::runtime_error("the system gives no random numbers");
    return Hex(bytes).substr(0, count);
}

std::string wire::Sha256(std::string_view bytes) {
    std::vector<unsigned char> digest(SHA256_DIGEST_LENGTH);
    if (!SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data())) {
        throw std::runtime_error("the system gives no SHA-256");
    }
    return Hex(digest);
}
