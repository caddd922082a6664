#pragma once

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/physics/ContactListener.h"
#include "game/data/Level.h"
#include "game/play/objects/ObjType.h"

namespace engine {
class Collider2D;
}

namespace game {

class PlayerController;

/// Base of everything a level places on the street. It hangs on the run's object layer at
/// local x = its distance, scrolls with it, and goes back to the pool once it is more than
/// `DESPAWN_BEHIND` units left of the cat (coins excepted). Contacts with the cat reach the
/// kind through OnInteracPlayer; every trigger contact through OnInteracNonPlayer.
class Object : public engine::Behaviour, public engine::ContactListener {
public:
    /// World units behind the cat's column (world x 0) after which an object is despawned.
    static constexpr float DESPAWN_BEHIND = 15.0f;

    /// Catalogue key of the template.
    std::int32_t id = 0;
    /// Place along the level, world units from its start.
    float distance = 0.0f;
    ObjType type = ObjType::obstacle;

    virtual void OnAction() {}
    virtual void OnInit() {}
    /// Puts the object at the milestone's distance along the object layer.
    virtual void InitData(const Milestone& level);
    virtual void InitData(float distance);
    /// The level ended (finish or portal): stop sounds and routines.
    virtual void OnDisableObject() {}
    /// The cat touched it. Items, portals and specials count toward the achievement
    /// numbered by `id`; kinds that override this call the base first.
    virtual void OnInteracPlayer(PlayerController& player);
    /// Any collider, the cat's included, began touching its trigger.
    virtual void OnInteracNonPlayer(engine::Collider2D& /*collider*/) {}

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    /// The off-screen rule; kinds that extend it call the base first.
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collider2D& other) override;

    /// The cat that owns `collider`, or nullptr.
    static PlayerController* PlayerOf(const engine::Collider2D& collider);
};

}  // namespace game
