#pragma once

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/play/objects/Object.h"

namespace engine {
class Collider2D;
class SkeletonAnimation;
}

namespace game {

class MultiCoinObject;

/// One coin of a coin group: bobs while it shines ("idle"), pays `amountCoin` gold when
/// the cat touches it, plays "take" and then hides until its group is placed again. It stops
/// sensing the moment it pays, so a cat that hops back into the fading coin is not paid twice.
class CoinObject : public Object {
public:
    std::int32_t amountCoin = 1;
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::Collider2D> col;
    /// Bobbing speed, world units per second (signed), and height of the bob.
    float speed = 0.5f;
    float startPosY = 0.0f;
    float distanceMoveY = 0.15f;
    /// Local position at creation, restored each time the coin shows again.
    engine::Vec3 initPos;

    /// Takes the group's id, bobbing and value.
    void SetData(const MultiCoinObject& group);
    void OnInteracPlayer(PlayerController& player) override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool Shining() const;
};

}  // namespace game
