#pragma once

#include "engine/core/ObjectId.h"

namespace engine {

class FieldVisitor;
class GameObject;
class Transform;

/// Something attached to a game object. The lifecycle (see Lifecycle.h) is driven by the
/// object's activity: Awake once when the object is first active, OnEnable/OnDisable as
/// it becomes active or inactive (or the component is enabled or disabled), OnDestroy
/// once at the end of the frame that destroyed it.
///
/// Components are copied with their copy constructor when a template is instantiated:
/// their fields must be values (numbers, strings, asset names, Refs looked up in Awake).
class Component : public EngineObject {
public:
    Component() = default;
    /// A copy carries the fields but none of the lifecycle state.
    Component(const Component& other) : EngineObject(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, awake and on an object that is active in a loaded scene.
    bool isActiveAndEnabled() const { return enabledCalled_; }

    /// Lists the serialized fields of the component, as its template in assets/ holds them.
    virtual void VisitFields(FieldVisitor&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// Engine components join and leave their systems here (updates, physics, drawing);
    /// called just before OnEnable and just after OnDisable.
    virtual void Attach() {}
    virtual void Detach() {}

private:
    friend class GameObject;
    friend class Engine;

    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunDestroy();
    /// Brings the enable state in line with the object's activity and `enabled`.
    void SyncEnabled();

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool destroyCalled_ = false;
    bool destroyPending_ = false;
};

}  // namespace engine
