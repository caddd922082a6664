/*
 * Keeps a JSON tree behind an owning pointer, made on first non-const access; a missing tree and a
 * tree holding null both count as null.
 */
#include "engine/serial/JsonValue.h"

#include "engine/serial/JsonValueImpl.h"

namespace engine {

JsonValue::JsonValue() = default;
JsonValue::~JsonValue() = default;

JsonValue::JsonValue(const JsonValue& other)
    : impl(other.impl ? std::make_unique<Impl>(*other.impl) : nullptr) {}

JsonValue& JsonValue::operator=(const JsonValue& other) {
    if (this != &other) impl = other.impl ? std::make_unique<Impl>(*other.impl) : nullptr;
    return *this;
}

JsonValue::JsonValue(JsonValue&& other) noexcept = default;
JsonValue& JsonValue::operator=(JsonValue&& other) noexcept = default;

bool JsonValue::IsNull() const { return !impl || impl->tree.is_null(); }

JsonValue::Impl& JsonValue::Data() {
    if (!impl) impl = std::make_unique<Impl>();
    return *impl;
}

const Json& TreeOf(const JsonValue& value) {
    // Callers get a reference even when there is no tree, and reading a null value does not create
    // one.
    static const Json null;
    const JsonValue::Impl* data = value.Data();
    return data ? data->tree : null;
}

}  // namespace engine
