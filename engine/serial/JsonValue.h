#pragma once

#include <memory>

namespace engine {

/// A parsed JSON document or subtree, opaque so that headers need no JSON library.
/// Default-constructed (and moved-from) values are JSON null. Copies are deep.
/// Made by `ParseJson` or `ToJsonValue`, read with `ReadJson` (engine/serial/Json.h).
class JsonValue {
public:
    struct Impl;

    JsonValue();
    ~JsonValue();
    JsonValue(const JsonValue& other);
    JsonValue& operator=(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue&& other) noexcept;

    bool IsNull() const;

    /// For engine/serial's own use: the wrapped tree, created on first access.
    Impl& Data();
    /// For engine/serial's own use: the wrapped tree, or nullptr while the value is null.
    const Impl* Data() const { return impl.get(); }

private:
    std::unique_ptr<Impl> impl;
};

}  // namespace engine
