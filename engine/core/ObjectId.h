#pragma once

#include <cstdint>

namespace engine {

class EngineObject;

/// Identity of a live engine object: a slot and the generation the slot had when the
/// object took it. A destroyed object's slot moves to the next generation, so stale
/// ids are detected instead of dangling.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  ///< 0 never names a live object

    constexpr bool operator==(const ObjectId&) const = default;
    constexpr explicit operator bool() const { return generation != 0; }
};

/// The process-wide slot table behind ObjectId. Main thread only.
class ObjectRegistry {
public:
    static ObjectId Register(EngineObject* object);
    static void Unregister(ObjectId id);
    /// The object, or nullptr once it is destroyed.
    static EngineObject* Resolve(ObjectId id);
};

/// Base of everything a Ref<T> can point at: game objects and components.
class EngineObject {
public:
    EngineObject() : id_(ObjectRegistry::Register(this)) {}
    /// A copy is a new object with an identity of its own.
    EngineObject(const EngineObject&) : id_(ObjectRegistry::Register(this)) {}
    EngineObject& operator=(const EngineObject&) { return *this; }
    virtual ~EngineObject() { ObjectRegistry::Unregister(id_); }

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

}  // namespace engine
