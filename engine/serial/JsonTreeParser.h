#pragma once

// Narrow header (includes the JSON library): for engine/serial's own sources only.

#include <string_view>

#include "engine/serial/JsonValueImpl.h"

namespace engine {

/// Parses plain JSON text into the tree the library's own parser would build (the same
/// values, number kinds and member order; a repeated key keeps its first place and its
/// last value), in one pass without the library's per-character bookkeeping. Returns false,
/// leaving `out` unspecified, for any text it does not take: malformed JSON, and the rare
/// forms it leaves to the library (a byte order mark, surrogate escapes, numbers beyond a
/// double, very deep nesting). The caller then parses the text with the library, which
/// names the fault.
bool ParsePlainJson(std::string_view text, Json& out);

}  // namespace engine
