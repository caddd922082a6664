#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/LayerMask.h"

namespace engine {

class ContactListener;
class Physics;

/// A 2D shape on a game object that takes part in contacts and ray casts. It is in the
/// world exactly while it is active and enabled (see Lifecycle.h): a disabled collider or
/// one on an inactive object is touched by nothing and seen by no ray. It follows its
/// object's world position, rotation and scale; the world is brought up to date before
/// each physics step and before the first query of each frame.
///
/// Contacts never push anything. Colliders whose object has a Rigidbody2D move and sense:
/// they touch every other collider. The others are scenery and never touch each other, so
/// a street full of them costs only what the few moving ones meet. The behaviours of both
/// objects of a pair hear about it through ContactListener. Colliders on the same object
/// never touch each other.
///
/// A collider enabled while no Physics exists stays out of the world until it is
/// enabled again with one.
class Collider2D : public Component {
public:
    Collider2D() = default;
    /// A copy carries the fields; it joins the world when it is enabled.
    Collider2D(const Collider2D& other)
        : Component(other), isTrigger(other.isTrigger), layer(other.layer), offset(other.offset) {}
    ~Collider2D() override;

    /// Trigger contacts report enter, stay and exit; a pair of which neither is a trigger
    /// reports collision enter only.
    bool isTrigger = false;
    /// 0..31; ray casts see the collider when this layer is on their mask. A number
    /// outside that range is reported and is on no mask.
    int layer = 0;
    /// The shape's centre relative to the object, in the object's local units.
    Vec2 offset;

    /// In the world now: enabled, on an active object, with a Physics to hold it.
    bool isInWorld() const { return physics_ != nullptr; }
    LayerMask layerMask() const { return LayerBit(layer); }
    /// Moves and senses: its object has a Rigidbody2D in effect.
    bool isSensing() const;

    /// isTrigger, layer, offset; shapes add their own.
    void VisitFields(FieldVisitor& v) override;

    /// The shape as it is to be built for the object's world scale.
    virtual ColliderShape ShapeFor(Vec2 worldScale) const = 0;

protected:
    void Attach() override;
    void Detach() override;

private:
    friend class Physics;
    friend class ContactTracker;
    friend class Rigidbody2D;

    struct Listener {
        Component* component;
        ContactListener* listener;
    };
    /// The components of the object that hear contacts, in component order; looked for
    /// again only after the object's components changed.
    const std::vector<Listener>& Listeners();

    Physics* physics_ = nullptr;
    int slot_ = -1;  ///< index in the physics' body table while in the world
    std::vector<Listener> listeners_;
    uint64_t listenersVersion_ = UINT64_MAX;  ///< the components version listeners_ was found for
};

}  // namespace engine
