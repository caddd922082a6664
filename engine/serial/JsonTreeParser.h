#pragma once

// Narrow header (includes the JSON library): for the engine sources that read JSON trees.

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// Parses plain JSON text into the tree the library's own parser would build (the same
/// values, number kinds and member order; a repeated key keeps its first place and its
/// last value), in one pass without the library's per-character bookkeeping; for the
/// ordered trees of records and templates and for the library's plain ones. Returns false,
/// leaving `out` unspecified, for any text it does not take: malformed JSON, and the rare
/// forms it leaves to the library (a byte order mark, surrogate escapes, numbers beyond a
/// double, very deep nesting). The caller then parses the text with the library, which
/// names the fault.
bool ParsePlainJson(std::string_view text, nlohmann::ordered_json& out);
bool ParsePlainJson(std::string_view text, nlohmann::json& out);

}  // namespace engine
