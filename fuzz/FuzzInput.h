#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// What every fuzz target shares: the entry point libFuzzer (or the replay main) calls, and the
// bytes as text.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Stops the run as a finding: the target saw something no input may cause.
[[noreturn]] void Finding(const std::string& what);

}  // namespace fuzz
