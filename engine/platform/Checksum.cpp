/*
 * Folds bytes into a 64-bit FNV-1a hash, also available as fixed-width hex.
 */
#include "engine/platform/Checksum.h"

namespace engine {

std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : bytes) {
        // The cast keeps bytes above 0x7f from sign-extending into the upper bits.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    return hash;
}

std::string ChecksumText(std::string_view bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::uint64_t hash = Checksum(bytes);
    std::string text(16, '0');
    // Fills from the right, lowest four bits first, so leading zeros stay.
    for (int i = 15; i >= 0; --i, hash >>= 4)
        text[static_cast<std::size_t>(i)] = DIGITS[hash & 0xf];
    return text;
}

}  // namespace engine
