#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"
#include "game/play/objects/Object.h"

namespace engine {
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A region treat that the run itself places in some levels: it bobs until the cat takes it,
/// then its picture goes and `animationName` plays.
class SpecialObject : public Object {
public:
    /// The region whose levels may draw it (template).
    MapRegion regionItem = MapRegion::USA;
    /// Bobbing speed, world units per second (signed), and height of the bob.
    float speed = 0.3f;
    float startPosY = 0.0f;
    float distanceMoveY = 0.2f;
    /// Local position at creation, restored each time it is placed again.
    engine::Vec3 initPos;
    /// The child skeleton, when the template has one, and the animation played on taking.
    engine::Ref<engine::SkeletonAnimation> anim;
    std::string animationName;
    bool canMove = true;
    engine::Ref<engine::SpriteRenderer> itemImg;

    void OnInteracPlayer(PlayerController& player) override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    /// Placed again: shown, bobbing from its resting place.
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
