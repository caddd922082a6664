/*
 * Turns presses into sitting and jumping, moves the world past the cat, and carries it through
 * rocket rides. Update reads the input and sets isMoving, which FixedUpdate checks before it moves
 * the world. Animations both show and drive the state: a ride freezes time when it starts, and the
 * end of "rocket_in" or "rocket_out" sets the time scale back to 1. jumpCount, isTouchSit and
 * vehicleBonusSpeed are shared by these paths and decide which of them may change the animation.
 * The pet is handed the matching animations and jumps along the way.
 */
#include "game/play/CaughtAnimation.h"
#include "game/play/PlayerController.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Log.h"
#include "engine/platform/Printable.h"
#include "engine/render/Camera.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/Tweens.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/feedback/Vibration.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/PetController.h"
#include "game/play/UnlockSparkle.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/GameplayBtnPanel.h"
#include "game/ui/panels/TutPanel.h"

namespace game {
namespace {

/// A tap on the run's pause button pauses the run; it is not also a jump or a sit.
bool PressOnPause() {
    const GameplayBtnPanel* buttons = UIController::Instance()->gameplayBtnPanel.Get();
    return buttons && buttons->PressIsOnPause();
}

/// A ride ends after this many world units of run distance.
constexpr float RIDE_LENGTH = 30.0f;

}  // namespace

void PlayerController::VisitFields(engine::FieldVisitor& v) {
    v.Field("speedMove", speedMove);
    v.Field("forceJump", forceJump);
    v.Field("timeJumpUp", timeJumpUp);
    v.Field("timeJumpDown", timeJumpDown);
    v.Field("limitJumpCount", limitJumpCount);
    v.Field("travelCharacter", travelCharacter);
}

engine::ParticleSystem* PlayerController::Vfx() const {
    return vfx.Get();
}

void PlayerController::SetVfx(engine::ParticleSystem* effect) {
    vfx = effect;
}

void PlayerController::Awake() {
    engine::GameObject* self = gameObject();
    anim = self->GetComponentInChildren<engine::SkeletonAnimation>(true);
    coll = self->GetComponent<engine::Collider2D>();
    audioSource = self->GetComponent<engine::AudioSource>();
    unlockSkinVfx = UnlockSparkle::Find(*self);
    startPosY = transform()->localPosition().y;
    // Taken before any bonus is added. Speed zones compute from this value and footsteps compare
    // with it, so a later change to the template speed alone would not reach them.
    startSpeed = speedMove;
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->Initialize()) {
        a->state().onComplete.AddListener(
            [this](engine::TrackEntry& entry) { OnAnimationComplete(entry.animationName()); });
        a->state().onEvent.AddListener(
            [this](engine::TrackEntry&, const engine::AnimationEvent& e) { OnAnimationEvent(e.name); });
    }
}

void PlayerController::OnEnable() {
    // The saved skin is put on at the first enable only, so switching the object off and on keeps
    // a skin that was tried on since.
    if (skinApplied) return;
    skinApplied = true;
    const PlayerData& record = DataManager::Instance()->Record();
    SetSkin(record.PLAYER_SKIN, record.vfxType, true);
}

void PlayerController::SetAnimation(std::string_view name, bool loop, bool clearTrack, bool resetBone) {
    engine::SkeletonAnimation* a = anim.Get();
    if (!a || !a->valid()) return;
    if (clearTrack) a->state().ClearTracks();
    if (resetBone) a->skeleton().SetToSetupPose();
    a->state().SetAnimation(0, name, loop);
}

PetController* PlayerController::RunPet() const {
    if (travelCharacter) return GameplayTravelController::Instance()->street.petController.Get();
    return GameplayController::Instance()->street.petController.Get();
}

void PlayerController::SetPetAnim(std::string_view name, bool loop) {
    // The pet's tracks are cleared and its pose reset each time, whatever the cat's own call asked
    // for.
    if (PetController* pet = RunPet()) pet->SetAnimation(name, loop, true, true);
}

TutPanel* PlayerController::ShowingTutorial(TutType type) {
    TutPanel* panel = UIController::Instance()->tutPanel.Get();
    return panel && panel->IsShowing() && panel->TutType() == type ? panel : nullptr;
}

void PlayerController::TutorialGate() {
    if (TutPanel* jump = ShowingTutorial(TutType::Jump)) {
        if (engine::Engine::Get().input().GetPointerDown()) {
            jump->Hide();
            SoundController::Instance()->PlayBgMusicByName(SoundController::PLAYER_RUN, true);
        }
    } else if (TutPanel* hide = ShowingTutorial(TutType::Hide); hide && !isMoving) {
        hide->Hide();
    }
}

void PlayerController::Update() {
    // Comes before the time scale check, so a hint can be closed even while time stands still.
    TutorialGate();
    // While a ride's start or end has frozen time, presses and releases are dropped.
    if (engine::Time::timeScale() == 0) return;
    if (travelCharacter) return TravelUpdate();
    GameplayController* run = GameplayController::Instance();
    if (!run->isPlaying() || run->hasLose()) return;
    isMoving = !isTouchSit;
    engine::Input& input = engine::Engine::Get().input();
    if (input.GetPointerDown() && !run->isContinue() && !PressOnPause()) {
        HandlePress();
        // Runs after HandlePress on purpose: Hide and Jump still see the ride's bonus and leave
        // the animation alone, so "rocket_out" is the one that plays. The order reversed, their
        // "stop" or "jump" would replace it at once.
        ResetVehicleBonusSpeed();
    }
    if (input.GetPointerUp()) HandleRelease();
    CheckRideLimit();
}

void PlayerController::TravelUpdate() {
    if (!GameplayTravelController::Instance()->isPlaying()) return;
    isMoving = !isTouchSit;
    engine::Input& input = engine::Engine::Get().input();
    if (input.GetPointerDown() && !PressOnPause()) HandlePress();
    if (input.GetPointerUp()) HandleRelease();
}

void PlayerController::HandlePress() {
    engine::Camera* camera = Ultils::MainCam();
    if (!camera) return;
    engine::PointerPos pointer = engine::Engine::Get().input().PointerPosition();
    // The cat's position is in world units, so the press is converted before the two are compared.
    engine::Vec2 world = camera->ScreenToWorldPoint({pointer.x, pointer.y});
    if (world.x < transform()->position().x) {
        Hide();
    } else {
        Jump();
    }
}

void PlayerController::HandleRelease() {
    // A release in the air changes nothing: Jump has already cleared isTouchSit, and Land starts
    // the run animation.
    if (jumpCount != 0 || ShowingTutorial(TutType::Jump) || ShowingTutorial(TutType::Hide)) return;
    isTouchSit = false;
    SetAnimation("run", true);
    SetPetAnim("run", true);
    SoundController::Instance()->PlayBgMusicByName(SoundController::PLAYER_RUN, true);
}

void PlayerController::CheckRideLimit() {
    // 0 marks that no ride is on. A ride begun at distance 12 lasts through 42 and ends in the
    // first frame beyond it.
    if (enterSkatePos <= 0) return;
    if (GameplayController::Instance()->DistanceTraveled() - enterSkatePos <= RIDE_LENGTH) return;
    ResetVehicleBonusSpeed();
    // The world stands still while "rocket_out" plays; its end restores the time scale.
    engine::Time::SetTimeScale(0);
}

void PlayerController::FixedUpdate() {
    if (!isMoving) return;
    if (travelCharacter) {
        GameplayTravelController* travel = GameplayTravelController::Instance();
        if (travel->isPlaying()) travel->MoveRelativeToThePlayer(speedMove);
        return;
    }
    GameplayController* run = GameplayController::Instance();
    // The world waits while either hint is up, although isMoving may be true; the travel cat has
    // no such stop.
    if (!run->isPlaying() || run->hasLose() || ShowingTutorial(TutType::Jump) || ShowingTutorial(TutType::Hide))
        return;
    run->MoveRelativeToThePlayer(speedMove);
}

void PlayerController::Hide() {
    if (ShowingTutorial(TutType::Jump)) return;
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
    SoundController::Instance()->PlayBgMusicByName(SoundController::GAMEPLAY, true);
    Vibration::Vibrate(Vibration::HIT_MS);
    if (jumpCount != 0) {
        // No sitting in the air: the press only ends a ride.
        isTouchSit = false;
        return;
    }
    isTouchSit = true;
    // During a ride the animation is left to "rocket_out", which picks "stop" or "run" when it
    // ends.
    if (vehicleBonusSpeed == 0) {
        SetAnimation("stop", true, true, true);
        SetPetAnim("stop", true);
    }
}

void PlayerController::Jump() {
    // With a limit of 2, the second press jumps again in the air and a third does nothing until
    // jumpCount is reset.
    if (ShowingTutorial(TutType::Hide) || jumpCount >= limitJumpCount) return;
    if (PetController* pet = RunPet()) pet->Jump(forceJump, timeJumpUp, timeJumpDown);
    engine::Transform* t = transform();
    // The rise or fall under way has to go first, or two tweens would set the same height.
    if (jumpCount > 0) engine::Tweens::Kill(t);
    // The rise starts from the current height: from the ground at 0 with a force of 2.2, a second
    // jump at the very top climbs to 4.4. The fall takes timeJumpDown from any height, so a higher
    // jump falls faster.
    engine::Tweens::LocalMoveY(t, t->localPosition().y + forceJump, timeJumpUp)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete([this] {
            engine::Tweens::LocalMoveY(transform(), startPosY, timeJumpDown)
                .SetEase(engine::Ease::InQuad)
                .OnComplete([this] { Land(); });
        });
    isTouchSit = false;
    // jumpCount is read before it is raised, so 0 means the jump off the ground. The pet gets no
    // animation here because its own Jump plays one after the delay.
    if (vehicleBonusSpeed == 0) SetAnimation(jumpCount == 0 ? "jump" : "jump_super_R", false, true, true);
    ++jumpCount;
    SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::CAT_JUMP, false);
}

bool PlayerController::CaughtAnimationPlaying() const { return PlaysCaughtAnimation(anim.Get()); }

bool PlayerController::RunFinished() const {
    return travelCharacter ? GameplayTravelController::Instance()->hasFinish()
                           : GameplayController::Instance()->hasFinish();
}

void PlayerController::Land() {
    jumpCount = 0;
    // The count is reset even when the animation stays, so a caught or finished cat is still on
    // the ground for the other checks.
    if (CaughtAnimationPlaying() || RunFinished()) return;
    SetAnimation("run", true);
    SetPetAnim("run", true);
}

void PlayerController::OnEnterVehicle(float speed) {
    engine::Transform* t = transform();
    engine::Tweens::Kill(t);
    engine::Vec3 p = t->localPosition();
    p.y = startPosY;
    t->SetLocalPosition(p);
    // Killing the tweens cuts the jump off before its fall can call Land, so the count is reset by
    // hand.
    jumpCount = 0;
    GameplayController* run = GameplayController::Instance();
    if (PetController* pet = RunPet()) pet->OnEnterVehicle();
    SetAnimation("rocket_in", false, true, true);
    SetPetAnim("rocket_in", false);
    // The bonus is kept apart from speedMove so it can be taken back later: 5 plus 4 rides at 9,
    // and ending the ride subtracts the 4 again.
    vehicleBonusSpeed = speed;
    speedMove += speed;
    enterSkatePos = run->DistanceTraveled();
    // Update returns early at time scale 0, so input waits until the end of "rocket_in" sets it
    // back to 1.
    engine::Time::SetTimeScale(0);
}

void PlayerController::ResetVehicleBonusSpeed() {
    // Each accepted press in the level run gets here, riding or not, so without a bonus nothing
    // may happen, not even the sound.
    if (vehicleBonusSpeed <= 0) return;
    SoundController::Instance()->PlayOneShotClipByName(SoundController::ROCKET_EXIT);
    // This source carries the SPEED_UP sound started when "rocket_in" ended, so it is silenced
    // with the ride.
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
    speedMove -= vehicleBonusSpeed;
    vehicleBonusSpeed = 0;
    enterSkatePos = 0;
    if (isMoving && GameplayController::Instance()->isPlaying()) {
        SetAnimation("rocket_out", false, true, true);
        SetPetAnim("rocket_out", false);
    }
}

void PlayerController::OnEnterObjChangeSpeed(float speed) {
    // Computed from startSpeed rather than the current speed, so zones replace each other and a
    // ride's bonus survives. With a start speed of 5 and a bonus of 4, a zone of -2 gives 7, and a
    // following zone of 1 gives 10, not 8.
    speedMove = startSpeed + speed + vehicleBonusSpeed;
    if (speed > 0) SoundController::Instance()->PlayOneShotClipByName(SoundController::SPEED_UP);
}

void PlayerController::OnExitObjChangeSpeed() {
    speedMove = startSpeed + vehicleBonusSpeed;
}

void PlayerController::OnAnimationComplete(std::string_view name) {
    if (name == "rocket_in") {
        SetAnimation("rocket_ride", true);
        SetPetAnim("rocket_ride", true);
        engine::Time::SetTimeScale(1);
        SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::SPEED_UP, true);
    } else if (name == "hit") {
        SetAnimation("hit_cry", true);
        SetPetAnim("hit_cry", true);
    } else if (name == "rocket_out") {
        // If the press that ended the ride was a jump, the cat may still be in the air; Land then
        // chooses the animation.
        if (jumpCount == 0) {
            SetAnimation(isMoving ? "run" : "stop", true);
            SetPetAnim(isMoving ? "run" : "stop", true);
            SoundController::Instance()->PlayBgMusicByName(
                isMoving ? SoundController::PLAYER_RUN : SoundController::GAMEPLAY, true);
        }
        engine::Time::SetTimeScale(1);
    }
}

void PlayerController::OnAnimationEvent(std::string_view name) {
    if (name == "on_ground") {
        Vibration::Vibrate(Vibration::FOOTSTEP_MS);
        PlayFootstep();
    } else if (name == "on_fx") {
        engine::ParticleSystem* effect = vfx.Get();
        if (vfxType == VFXType::Particle && effect) {
            // Stopped first so that an effect still playing from the last event starts over.
            effect->Stop();
            effect->Play();
        }
    }
}

void PlayerController::PlayFootstep() {
    // Above the start speed, in a ride or a speed-up, steps are silent. With a start speed of 5, a
    // speed of 3 plays SLOW even on a slippery spot, and exactly 5 chooses between SLICE_SFX and
    // RUN.
    if (speedMove > startSpeed) return;
    const char* clip = speedMove < startSpeed ? SoundController::SLOW
                       : isSlice              ? SoundController::SLICE_SFX
                                              : SoundController::RUN;
    SoundController::Instance()->PlayOneShotClipByName(clip);
}

void PlayerController::SetSkin(const std::string& skinName, VFXType vFXType, bool isSaveSkin) {
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->Initialize()) a->skeleton().SetSkin(skinName);
    vfxType = vFXType;
    DataManager* data = DataManager::Instance();
    if (isSaveSkin) {
        data->EquipSkin(ItemType::PlayerSkin, skinName, vFXType);
    } else {
        UnlockSparkle::Play(unlockSkinVfx.Get(), *this);
    }
    // Removed before the lookup, so a skin without an entry in catVfxs is worn with no effect
    // instead of the last skin's. The name is used as the key unchanged.
    if (engine::ParticleSystem* old = vfx.Get()) engine::Destroy(old->gameObject());
    vfx.Reset();
    auto found = data->catVfxs.find(skinName);
    if (found == data->catVfxs.end()) {
        engine::Log::Error("Skin " + engine::Printable(skinName) + " do not exist vfx");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(*found->second, gameObject());
    vfx = copy->GetComponentInChildren<engine::ParticleSystem>(true);
}

// Changes the skeleton only: the record, vfxType and the current effect stay as they are.
void PlayerController::SetSkin(std::shared_ptr<const engine::Skin> skin) {
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->Initialize())
        a->skeleton().SetSkin(std::move(skin));
}

std::shared_ptr<const engine::Skin> PlayerController::GetCurSkin() const {
    engine::SkeletonAnimation* a = anim.Get();
    if (!a || !a->valid()) return nullptr;
    return a->skeleton().skin();
}

void PlayerController::SetTimeScaleAnim(float value) {
    if (engine::SkeletonAnimation* a = anim.Get(); a && a->valid()) a->state().timeScale = value;
}

void PlayerController::SetActiveCollider(bool active) {
    if (engine::Collider2D* c = coll.Get()) c->SetEnabled(active);
}

}  // namespace game
