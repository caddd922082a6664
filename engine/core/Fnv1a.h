#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// 64-bit FNV-1a: a fixed, portable hash for telling runs and content apart (not for secrets).
class Fnv1a {
public:
    void Add(std::span<const std::uint8_t> bytes);
    void Add(std::string_view text);
    /// Sixteen hex digits.
    std::string Hex() const;

private:
    std::uint64_t state_ = 0xcbf29ce484222325ull;
};

}  // namespace engine
