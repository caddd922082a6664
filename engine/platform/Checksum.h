#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// FNV-1a (64 bits) of `bytes`: cheap, and any flipped bit or changed byte changes it. It guards
/// stored files against damage, not against anyone who means to forge them.
std::uint64_t Checksum(std::string_view bytes);

/// The checksum as 16 lower-case hex digits.
std::string ChecksumText(std::string_view bytes);

}  // namespace engine
