#pragma once

#include <string>
#include <string_view>

namespace engine {

/// `text` fit for a one-line message: control characters (a newline in a key of a content file)
/// become escapes ("\n", "\t", "\x01"), everything else stays as it is.
std::string Printable(std::string_view text);

}  // namespace engine
