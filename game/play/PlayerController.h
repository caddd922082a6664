#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/ContentEnums.h"
#include "game/ui/TutType.h"

namespace engine {
class AudioSource;
class Collider2D;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class Skin;
}  // namespace engine

namespace game {

class PetController;
class TutPanel;

/// The cat the player steers. It keeps its column (world x 0) and moves the world towards
/// itself every physics step while it runs. A press left of it sits it down for as long as
/// the finger is held; any other press jumps, again in the air up to `limitJumpCount`.
/// Every animation change is passed on to the pet of the run, if there is one.
class PlayerController : public engine::Behaviour {
public:
    // --- template values (world units and seconds) ---
    /// Run speed, units per second; bonuses are added to it while they last.
    float speedMove = 5.0f;
    /// Height of one jump.
    float forceJump = 2.2f;
    /// Duration of the rise and of the fall back to the ground.
    float timeJumpUp = 0.35f;
    float timeJumpDown = 0.35f;
    /// Jumps allowed before landing.
    std::int32_t limitJumpCount = 2;
    /// True on the cat of the travel run.
    bool travelCharacter = false;

    // --- state ---
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::ParticleSystem> vfx;
    VFXType vfxType = VFXType::None;
    bool isMoving = false;
    engine::Ref<engine::Collider2D> coll;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::ParticleSystem> unlockSkinVfx;
    bool isTouchSit = false;
    std::int32_t jumpCount = 0;
    /// `speedMove` as it was at creation: the speed without bonuses.
    float startSpeed = 0.0f;
    /// The ground height, taken at creation.
    float startPosY = 0.0f;
    /// Extra speed while riding a rocket; 0 when not riding.
    float vehicleBonusSpeed = 0.0f;
    /// Standing on a slippery spot (footsteps sound different).
    bool isSlice = false;
    /// The run's distance when the current ride began; 0 when not riding.
    float enterSkatePos = 0.0f;

    bool IsMoving() const { return isMoving; }
    bool IsJumping() const { return jumpCount > 0; }
    bool IsOnVehicle() const { return vehicleBonusSpeed > 0; }
    engine::ParticleSystem* Vfx() const;
    void SetVfx(engine::ParticleSystem* effect);

    /// Plays `name` on track 0, after clearing the tracks and/or resetting to the setup pose.
    void SetAnimation(std::string_view name, bool loop, bool clearTrack = false, bool resetBone = false);
    /// The same animation on the pet of the current run, if there is one.
    void SetPetAnim(std::string_view name, bool loop);
    /// The pet of the run this cat plays in (the bonus run's for the travel cat), or nullptr.
    PetController* RunPet() const;
    /// Press left of the cat: sit while held (on the ground only).
    void Hide();
    /// Press right of (or exactly at) the cat: jump, or jump again in the air.
    void Jump();
    /// Starts a rocket ride with `speed` extra units per second; freezes the world while
    /// "rocket_in" plays.
    void OnEnterVehicle(float speed);
    /// Ends the ride, if any.
    void ResetVehicleBonusSpeed();
    void OnEnterObjChangeSpeed(float speed);
    void OnExitObjChangeSpeed();
    /// Puts on a cat skin; `isSaveSkin` stores it in the record, otherwise it is only tried on.
    void SetSkin(const std::string& skinName, VFXType vFXType, bool isSaveSkin);
    /// Wears `skin` directly (the travel cat copies the level cat's this way).
    void SetSkin(std::shared_ptr<const engine::Skin> skin);
    /// The skin the skeleton wears now; empty before it is set up.
    std::shared_ptr<const engine::Skin> GetCurSkin() const;
    /// Freezes (0) or restores (1) the cat's animation.
    void SetTimeScaleAnim(float value);
    void SetActiveCollider(bool active);
    /// The tutorial panel while it shows a hint of `type`, else nullptr.
    static TutPanel* ShowingTutorial(TutType type);

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    /// A press closes the jump hint; sitting closes the hide hint.
    void TutorialGate();
    /// The travel cat's frame: input only while the bonus run plays.
    void TravelUpdate();
    void HandlePress();
    void HandleRelease();
    void CheckRideLimit();
    void OnAnimationComplete(std::string_view name);
    void OnAnimationEvent(std::string_view name);
    void PlayFootstep();
    void Land();
    bool CaughtAnimationPlaying() const;
    /// The run this cat plays in has reached its end.
    bool RunFinished() const;

    bool skinApplied = false;
};

}  // namespace game
