#pragma once

// Narrow header: only engine/serial's own sources include it, so the JSON library stays out
// of every header the rest of the code base includes.

#include "engine/serial/JsonValue.h"

#include <nlohmann/json.hpp>

namespace engine {

/// Objects keep their keys in insertion order, so a written record lists its fields in
/// declaration order.
using Json = nlohmann::ordered_json;

struct JsonValue::Impl {
    Json tree;
};

/// The tree wrapped by `value`, or a shared null for a null value.
const Json& TreeOf(const JsonValue& value);

}  // namespace engine
