#pragma once

#include <string_view>

#include "engine/core/Ref.h"
#include "game/play/objects/Object.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// A portal. An entry portal (`inPortal`) bobs and takes the cat that touches it to a bonus
/// street; an exit portal only marks where the cat comes back.
class PortalObject : public Object {
public:
    /// True for an entry portal (template).
    bool inPortal = true;
    /// Bobbing speed, world units per second (signed), and height of the bob.
    float speed = 0.3f;
    float startPosY = 0.0f;
    float distanceMoveY = 0.2f;
    /// The child skeleton ("smoke" on entry), when the template has one.
    engine::Ref<engine::SkeletonAnimation> anim;

    void OnInteracPlayer(PlayerController& player) override;
    /// Mirrors the portal along x.
    void Flip(bool flip);
    /// Plays `name` on track 0.
    void SetAnim(std::string_view name, bool loop);
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    /// What the template made it: an entry or not.
    bool entry = true;
    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
