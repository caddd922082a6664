#pragma once

#include "engine/serial/FieldVisitor.h"
#include "engine/serial/JsonValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How `ReadJson` treats keys that no field names.
struct JsonReadOptions {
    /// False: unknown keys are ignored (records written by other versions). True: the first
    /// unknown key is an error naming it (object templates, where a typo must not pass).
    bool strict = false;
    /// When set, a value of the wrong type or out of range below the top level is no error: the
    /// field keeps what it held, one line naming its key path is appended here, and reading goes
    /// on (a stored record that keeps what is sound). So is a number beyond any double or a string
    /// with a lone surrogate escape, which other readers find malformed. Malformed JSON and a top
    /// level of the wrong kind still fail.
    std::vector<std::string>* skipped = nullptr;
    /// True: a JSON null is an error naming its key instead of leaving the field as it was
    /// (content, where whatever is written is meant and a null is a fault, not "the default").
    bool refuseNull = false;
};

/// Reading rules, for every record, vector and value:
/// - a field's key is its name, matched without regard to ASCII letter case (an exact match
///   wins over one that differs in case);
/// - a missing key, or a JSON null, leaves the field as it was (its declared default; a null is an
///   error with `refuseNull`);
/// - enums and integers are JSON numbers: a number with a fraction, or outside the field's
///   range, is an error; floats and doubles accept any JSON number in range;
/// - a value of the wrong JSON type is an error naming the key path (`collections[3].status`);
/// - a JSON array replaces the vector's contents; each element starts from its defaults.
/// - a text whose whole document is null is an error (a table or record is never null).
/// Reading stops at the first error. The target may then be partly filled: read into a
/// fresh record and keep it only when the call succeeds.
///
/// Writing rules: objects list fields in declaration order, enums as integers, floats in the
/// shortest form that reads back to the same float, independent of the C and C++ locales;
/// bytes in strings that are not UTF-8 become U+FFFD, so written text always reads back.

namespace detail {
bool ReadJsonText(std::string_view text, const FieldVisitor::ValueRef& target, const JsonReadOptions& options,
                  std::string* error);
bool ReadJsonTree(const JsonValue& value, const FieldVisitor::ValueRef& target, const JsonReadOptions& options,
                  std::string* error);
JsonValue WriteJsonTree(const FieldVisitor::ValueRef& target);
std::string WriteJsonText(const FieldVisitor::ValueRef& target, int indent);
}  // namespace detail

/// Parses `text` into `out`. On failure returns false, leaves `out` unchanged and sets
/// `*error` (when given) to one line naming the line and column.
bool ParseJson(std::string_view text, JsonValue& out, std::string* error = nullptr);

/// Serialises a parsed value. `indent` < 0 gives one compact line; otherwise that many spaces
/// per level. Invalid UTF-8 in strings is replaced, never thrown.
std::string WriteJson(const JsonValue& value, int indent = -1);

/// Reads JSON text into `target` (a record, a vector of records, or any visitable value).
/// Returns false and sets `*error` to one line on malformed JSON or a mismatched field.
template <typename T>
bool ReadJson(std::string_view text, T& target, std::string* error = nullptr, const JsonReadOptions& options = {}) {
    return detail::ReadJsonText(text, FieldVisitor::ValueRef(target), options, error);
}

/// Reads an already parsed value (for example one subtree of a template file) into `target`.
template <typename T>
bool ReadJson(const JsonValue& value, T& target, std::string* error = nullptr, const JsonReadOptions& options = {}) {
    return detail::ReadJsonTree(value, FieldVisitor::ValueRef(target), options, error);
}

/// The JSON tree of `target`. The target is not modified.
template <typename T>
JsonValue ToJsonValue(const T& target) {
    return detail::WriteJsonTree(FieldVisitor::ValueRef(const_cast<T&>(target)));
}

/// The JSON text of `target`, written directly without a tree; the target is not modified.
/// `indent` < 0 gives one compact line; otherwise that many spaces per level.
template <typename T>
std::string WriteJson(const T& target, int indent = -1) {
    return detail::WriteJsonText(FieldVisitor::ValueRef(const_cast<T&>(target)), indent);
}

}  // namespace engine
