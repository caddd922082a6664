#pragma once

#include "engine/core/Ref.h"
#include "game/play/objects/Object.h"

namespace game {

/// An obstacle the cat must jump: touching it loses the level. With `speedMove` > 0 it
/// rolls towards the cat.
class JumpObject : public Object {
public:
    /// Rolling speed to the left, world units per second (template); 0 stands still.
    float speedMove = 0.0f;
    /// The cat that hit it.
    engine::Ref<PlayerController> player;
    bool playerHasOverCome = false;

    void OnInteracPlayer(PlayerController& cat) override;
    void VisitFields(engine::FieldVisitor& v) override;

    /// How far right of the obstacle the cat must be to count as having jumped it, world units.
    static constexpr float PASSED_BY = 2.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
