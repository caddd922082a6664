/*
 * Carries a 64-bit FNV-1a state across calls, so adding "a" then "b" gives the same hash as adding
 * "ab".
 */
#include "engine/platform/Fnv1a.h"

#include <cstdio>

namespace engine {

void Fnv1a::Add(std::span<const std::uint8_t> bytes) {
    for (std::uint8_t byte : bytes) {
        state_ ^= byte;
        state_ *= 0x100000001b3ull;
    }
}

void Fnv1a::Add(std::string_view text) {
    Add(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Fnv1a::Hex() const {
    // Sixteen digits plus the terminating null.
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(state_));
    return buffer;
}

}  // namespace engine
