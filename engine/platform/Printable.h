#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

/// Outside text in a message is cut past this: the line says what is wrong, it need not repeat a
/// 10 MB name to do so.
constexpr std::size_t MAX_QUOTED_BYTES = 200;

/// `text` fit for a one-line message: control characters (a newline in a key of a content file)
/// become escapes ("\n", "\t", "\x01"), everything else stays as it is. Text longer than
/// `maxBytes` is cut at a character and ends in "... (N bytes)", N its whole length.
std::string Printable(std::string_view text, std::size_t maxBytes = MAX_QUOTED_BYTES);

}  // namespace engine
