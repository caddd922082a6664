#pragma once

#include "engine/core/ObjectId.h"

namespace engine {

/// A weak handle to a game object or component: reads as empty once the object is
/// destroyed, however long the handle is kept.
template <class T>
class Ref {
public:
    Ref() = default;
    /// Reads the identity through EngineObject, so a component may have a field named `id`.
    Ref(T* object)  // NOLINT: as easy to pass as a pointer
        : id_(object ? static_cast<const EngineObject*>(object)->id() : ObjectId{}) {}

    /// The object, or nullptr when it was never set or has been destroyed.
    T* Get() const { return static_cast<T*>(ObjectRegistry::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }

    void Reset() { id_ = {}; }
    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

}  // namespace engine
