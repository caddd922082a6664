#pragma once

// Narrow header (includes the JSON library): for the engine sources that read JSON trees.

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The deepest nesting of arrays and objects any JSON text may have. Nothing the game writes comes
/// near; deeper text is malformed, so that no reader (ours or the library's) recurses on a hostile
/// file until the stack runs out.
constexpr int JSON_MAX_DEPTH = 256;

/// Parses JSON text into a tree: plain text in the quick pass, the rest through the library. On
/// malformed text (nesting deeper than JSON_MAX_DEPTH included) returns false, leaves `out`
/// unspecified and sets `*error` (when given) to one line naming the line and column. Every read
/// of JSON text goes through here.
bool ParseJsonTree(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr);
bool ParseJsonTree(std::string_view text, nlohmann::json& out, std::string* error = nullptr);

/// As ParseJsonTree, for a reader that keeps what is sound: a number beyond any double, or a
/// string with a lone surrogate escape, becomes a discarded value in its place instead of
/// making the whole text malformed, so the reader drops only the field that holds it.
bool ParseJsonTreeMending(std::string_view text, nlohmann::ordered_json& out, std::string* error = nullptr);

/// Parses plain JSON text into the tree the library's own parser would build (the same
/// values, number kinds and member order; a repeated key keeps its first place and its
/// last value), in one pass without the library's per-character bookkeeping; for the
/// ordered trees of records and templates and for the library's plain ones. Returns false,
/// leaving `out` unspecified, for any text it does not take: malformed JSON, and the rare
/// forms it leaves to the library (a byte order mark, surrogate escapes, numbers beyond a
/// double). Text nested deeper than JSON_MAX_DEPTH is refused here too.
bool ParsePlainJson(std::string_view text, nlohmann::ordered_json& out);
bool ParsePlainJson(std::string_view text, nlohmann::json& out);

}  // namespace engine
