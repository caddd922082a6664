#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Collider2D;
class GameObject;

/// The 2D collision world: the colliders that are in it, their contacts and the ray
/// casts against them. Owned by whoever creates it, who also registers it with
/// Engine::AddSystem and removes it before destroying it. Create it before the colliders
/// it is to hold are enabled; colliders find it through Current(). Destroying it takes
/// every collider out of the world without callbacks. Main thread only.
///
/// Each physics step (FixedStep, right after FixedUpdate) moves every collider to its
/// object's world pose, finds the pairs that touch, and sends the contact callbacks
/// described in ContactListener.h. Nothing is ever pushed or moved by contacts. Only
/// colliders of objects with a Rigidbody2D are bodies that sense; the others are fixed
/// bodies, moved by pose, that sense nothing among themselves.
class Physics final : public EngineSystem {
public:
    Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    ~Physics() override;

    /// The physics created last and still alive, or nullptr.
    static Physics* Current();

    void FixedStep() override;

    /// The closest enabled collider on `layerMask` that a ray from `origin` along
    /// `direction` (any length but zero) meets within `distance` world units. Triggers
    /// count as hits like any other collider; a collider the ray starts inside is not
    /// met. A zero direction or a distance that is not positive and finite meets nothing.
    /// Allocates nothing.
    std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance,
                                        LayerMask layerMask = ALL_LAYERS);
    /// An enabled collider on `layerMask` that contains `point`, or nullptr.
    Collider2D* OverlapPoint(Vec2 point, LayerMask layerMask = ALL_LAYERS);
    /// Replaces `out` with the enabled colliders on `layerMask` whose bounds come near the
    /// box from `min` to `max`: every collider that reaches into the box, and maybe a few
    /// just outside it.
    void OverlapBounds(Vec2 min, Vec2 max, LayerMask layerMask, std::vector<Collider2D*>& out);
    /// Raycast, limited to `candidates` (without a layer mask: they were chosen already).
    /// The same hit as Raycast whenever the candidates hold every collider on the mask that
    /// the ray could meet, as OverlapBounds around the ray gives them; many rays through one
    /// small area share one search that way. Candidates no longer in the world are passed by.
    std::optional<RaycastHit2D> RaycastAmong(std::span<Collider2D* const> candidates, Vec2 origin,
                                             Vec2 direction, float distance);

    /// Brings every collider up to its object's pose and shape now. Physics does this
    /// before each step and before the first query of each frame; call it to make queries
    /// see objects moved since then in the same frame.
    void SyncTransforms();

    /// Lays the collision world out in the space of `stage`, an object that moves by
    /// translation only (a scrolling street): colliders beneath it that stay put on it cost
    /// nothing while it moves, however many there are. nullptr: world space. Queries and their
    /// results are in world coordinates either way.
    void SetStage(GameObject* stage);

    /// Colliders in the world now.
    size_t colliderCount() const;
    /// Pairs of colliders touching as of the last step.
    size_t touchingPairCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;
    struct World;

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    /// The collider's object gained or lost its Rigidbody2D: its body moves and senses, or stays put.
    void UpdateSensing(Collider2D& collider);
    void SyncForQuery();

    std::unique_ptr<World> world_;
    Physics* previous_ = nullptr;
};

}  // namespace engine
