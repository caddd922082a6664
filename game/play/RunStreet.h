#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/play/StreetLayer.h"

namespace engine {
class Behaviour;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace game {

class Object;
class PetController;
class PlayerController;

/// What a run drives on its street, the level's and the bonus street alike: the cat and its
/// pet, the cat's shadow, the object layer that scrolls towards the cat with its road tiles,
/// and the level objects placed on that layer. Each run controller holds one, bound to the
/// children of its scene ("obTrf", "playerShadow", "road_0", "road_1", ...); the actors are
/// the controller's to find.
///
/// `DistanceTraveled()` is how far the object layer has scrolled left: an object placed at
/// distance d passes the cat (at x 0) when it is d.
struct RunStreet {
    /// How long the start icon shows when a run starts, seconds.
    static constexpr float START_ICON_TIME = 0.5f;

    engine::Ref<PlayerController> playerController;
    engine::Ref<PetController> petController;
    engine::Transform* playerShadow = nullptr;
    /// The object layer that moves towards the cat; the road tiles ride on it.
    engine::Transform* obTrf = nullptr;
    /// The road tiles, recycled as they pass.
    std::vector<engine::Ref<engine::SpriteRenderer>> roads;
    /// Where the object layer is heading (local position).
    engine::Vec3 roadPos;
    /// The road tile that goes round next.
    std::int32_t curRoadIndex = 0;
    /// Every level object placed on this street, in spawn order; entries are never removed.
    std::vector<engine::Ref<Object>> objects;

    /// The object layer, the shadow and the road tiles by child name under `root`.
    void Bind(engine::GameObject* root);
    /// |local x of the object layer|: how far the cat has run, world units.
    float DistanceTraveled() const;
    /// The object layer and its road as a scrolling layer at the cat's speed.
    StreetLayer Road();
    /// A copy of `tmpl` from the pool on the object layer at distance `at`; its Object.
    Object* Spawn(const engine::GameObject& tmpl, float at);
    /// OnDisableObject on every placed object that is active and enabled.
    void DisableActiveObjects();
    /// Shows or hides the cat and its shadow, and the pet when the player has one.
    void ShowActors(bool shown);
    /// Pops the interface's start icon in, and out again after `START_ICON_TIME` of game time
    /// (or of real time with `realTime`), unless `owner` is gone by then.
    static void PopStartIcon(engine::Behaviour* owner, bool realTime);
};

}  // namespace game
