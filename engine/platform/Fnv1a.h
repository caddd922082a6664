#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// 64-bit FNV-1a: a fixed, portable hash, cheap, and changed by any flipped bit or byte. It tells
/// runs and content apart and guards stored files against damage; it is no defence against anyone
/// who means to forge them.
class Fnv1a {
public:
    void Add(std::span<const std::uint8_t> bytes);
    void Add(std::string_view text);
    /// Sixteen lower-case hex digits.
    std::string Hex() const;

private:
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
