#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class SkeletonData;
}  // namespace engine

namespace game {

/// The companion that runs beside the cat while a pet is chosen. It has no input of its own:
/// the cat passes it every animation change and every jump, which it repeats 0.2 s later.
/// Its skeleton and shadow are children, so hiding them leaves the controller running.
class PetController : public engine::Behaviour {
public:
    /// Delay, in real seconds, between the cat's jump and the pet's.
    static constexpr float JUMP_DELAY = 0.2f;

    engine::Ref<engine::AudioSource> audioSource;
    /// The ground height, taken at creation.
    float startPosY = 0.0f;
    engine::Ref<engine::SkeletonAnimation> anim;
    /// The first particle effect among the children, shown when a pet is tried on.
    engine::Ref<engine::ParticleSystem> unlockSkinVfx;
    /// The current pet's effect, a child of the pet; owned by the scene.
    engine::Ref<engine::ParticleSystem> vfx;
    /// The pending start of the next jump.
    engine::Tween doJump;
    bool isJumping = false;
    /// The child named "shadow", shown and hidden with the pet.
    engine::Ref<engine::GameObject> shadow;
    std::shared_ptr<const engine::SkeletonData> curSkin;

    engine::ParticleSystem* Vfx() const;
    /// Swaps in the skeleton of pet `skinName` (an item name, "icon_" allowed), shows the pet
    /// and its effect; `isSaveSkin` keeps it in the record, otherwise it is a try-on sparkle.
    void SetSkin(const std::string& skinName, bool isSaveSkin);
    /// Makes `data` the skeleton's data and nothing else.
    void SetSkin(std::shared_ptr<const engine::SkeletonData> data);
    const std::shared_ptr<const engine::SkeletonData>& GetCurSkin() const { return curSkin; }
    /// Forgets the chosen pet, hides it with its shadow and drops its effect.
    void HidePet();
    /// Whether the pet's skeleton is shown.
    bool IsShown() const;

    /// Plays `name` on track 0; an animation the pet lacks falls back to "main".
    void SetAnimation(std::string_view name, bool loop, bool clearTrack, bool resetBone);
    void SetTimeScaleAnim(float value);
    /// Repeats the cat's jump: rises `forceJump` over `timeUp` seconds, falls over `timeDown`.
    void Jump(float forceJump, float timeUp, float timeDown);
    /// Puts the pet on the ground at once.
    void OnEnterVehicle();

protected:
    void Awake() override;
    void Start() override;

private:
    bool PlayingCaught() const;
    void Show(bool shown);
    void SetVfx(const std::string& petName);
};

}  // namespace game
