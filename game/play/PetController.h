#pragma once

#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

/// The companion that runs beside the cat. It has no input of its own: the cat passes it
/// every animation change and every jump, which it repeats 0.2 s later.
class PetController : public engine::Behaviour {
public:
    /// Delay, in real seconds, between the cat's jump and the pet's.
    static constexpr float JUMP_DELAY = 0.2f;

    engine::Ref<engine::SkeletonAnimation> anim;
    /// The ground height, taken at creation.
    float startPosY = 0.0f;
    /// The pending start of the next jump.
    engine::Tween doJump;
    bool isJumping = false;

    /// Plays `name` on track 0; an animation the pet lacks falls back to "main".
    void SetAnimation(std::string_view name, bool loop, bool clearTrack, bool resetBone);
    void SetTimeScaleAnim(float value);
    /// Repeats the cat's jump: rises `forceJump` over `timeUp` seconds, falls over `timeDown`.
    void Jump(float forceJump, float timeUp, float timeDown);
    /// Puts the pet on the ground at once.
    void OnEnterVehicle();

protected:
    void Awake() override;

private:
    bool PlayingCaught() const;
};

}  // namespace game
