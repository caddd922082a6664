/*
 * The coroutine ScanList walks the level's scan list: it waits until the run reaches an entry's
 * distance, wakes the watcher, then feints, grows the cones itself for a timed scan, or lowers
 * cone 0 and hands it to FixedUpdate, which swings it from then on. Both share isScanning, and
 * scanLoop tells FixedUpdate that the scan is a sweep. Awake has to bind the children before a
 * scan starts. When the run is lost during a sweep, FixedUpdate stores the distance covered in
 * distanceDetected, which shifts the triggers of a list started afterwards. Completed animations
 * lead on to the next clip or the fail popup.
 */
#include "game/play/Enermy.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/Skin.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/platform/Log.h"
#include "engine/platform/Printable.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/foundation/RequiredChild.h"
#include "game/play/FieldOfView.h"
#include "game/play/GameplayController.h"
#include "game/play/UnlockSparkle.h"
#include "game/ui/UIController.h"

namespace game {

namespace {

constexpr const char* ICON_PREFIX = "icon_";
/// The triangle decoration points along the cone's centre when turned this much past it.
constexpr float TRIANGLE_OFFSET = 65.0f;
/// Where the eye beam starts a sweep and how far it moves per degree of the sweep.
constexpr engine::Vec3 SWEEP_EYE_START{-0.4f, 0, 0};
constexpr float SWEEP_EYE_TRAVEL = 0.4f;

std::string WithoutIconPrefix(const std::string& name) {
    std::string bare = name;
    // Erases the prefix wherever it stands, not just at the front: "icon_a_icon_b" becomes "a_b".
    // Each search starts again from the beginning, so a prefix formed by joining the remains goes
    // too.
    for (size_t at = bare.find(ICON_PREFIX); at != std::string::npos; at = bare.find(ICON_PREFIX)) {
        bare.erase(at, std::char_traits<char>::length(ICON_PREFIX));
    }
    return bare;
}

/// The arc over the watcher's head, from (1.685, 4.54) to (-1.685, 4.54).
std::vector<engine::Vec3> DefaultArc() {
    const float half[][2] = {{1.685f, 4.54f}, {1.65f, 4.83f},  {1.575f, 5.11f},
                             {1.45f, 5.375f}, {1.285f, 5.62f}, {1.08f, 5.82f},
                             {0.845f, 6.0f},  {0.575f, 6.11f}, {0.295f, 6.2f}};
    std::vector<engine::Vec3> arc;
    for (const auto& p : half)
        arc.push_back({p[0], p[1], -0.02f});
    arc.push_back({0, 6.22f, -0.02f});
    // Mirrors the nine right-hand points in reverse order, which makes 9 + 1 + 9 = 19 points and
    // 18 segments. At 0.1 s each they take 1.8 s, the default fixedScanTime.
    for (int i = 8; i >= 0; --i)
        arc.push_back({-half[i][0], half[i][1], -0.02f});
    return arc;
}

GameplayController* Run() {
    return GameplayController::Instance();
}

}  // namespace

Enermy::Enermy() : startOriginPos(DefaultArc()) {}

// Copies just the serialized settings. Child references, scan state, the routine handle and
// `dressed` start at their defaults, so a copy binds its own children in Awake and doesn't hold
// the original's routine. A new serialized field belongs both here and in VisitFields.
Enermy::Enermy(const Enermy& other)
    : Behaviour(other),
      minAngleRotate(other.minAngleRotate),
      maxAngleRotate(other.maxAngleRotate),
      minOriginPos(other.minOriginPos),
      maxOriginPos(other.maxOriginPos),
      startOriginPos(other.startOriginPos),
      fixedScanTime(other.fixedScanTime) {}

void Enermy::VisitFields(engine::FieldVisitor& v) {
    v.Field("minAngleRotate", minAngleRotate);
    v.Field("maxAngleRotate", maxAngleRotate);
    v.Field("minOriginPos", minOriginPos);
    v.Field("maxOriginPos", maxOriginPos);
    v.Field("startOriginPos", startOriginPos);
    v.Field("fixedScanTime", fixedScanTime);
}

void Enermy::Awake() {
    std::vector<FieldOfView*> cones;
    gameObject()->GetComponentsInChildren(cones, true);
    fovs.assign(cones.begin(), cones.end());
    BindRequired(*gameObject(), "leftEye", leftEye);
    BindRequired(*gameObject(), "rightEye", rightEye);
    audioSource = gameObject()->GetComponentInChildren<engine::AudioSource>(true);
    unlockSkinVfx = UnlockSparkle::Find(*gameObject());
    engine::SkeletonAnimation* skeleton =
        gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    anim = skeleton;
    // Without this listener "start_1" would not pass into "start_2", and "found" would not bring
    // up the fail popup.
    if (skeleton && skeleton->Initialize()) {
        skeleton->state().onComplete.AddListener(
            [this](engine::TrackEntry& entry) { OnAnimationComplete(entry); });
    }
}

void Enermy::OnEnable() {
    // Dresses once, so enabling the watcher again keeps the skin it wears. Passing true for
    // isSaveSkin stores the same head again and keeps the unlock sparkle from playing.
    if (dressed) return;
    dressed = true;
    CreateEnermySkin(DataManager::Instance()->Record().ENERMY_HEAD, ItemType::EnermySkin, true);
}

void Enermy::StartEnemyAttack(const BaseLevel& level, float curDistanceTraveled) {
    // One scan list at a time: an endless street's list replaces the last street's.
    StopEnemyAttack();
    enemyAtk = StartRoutine(ScanList(level, curDistanceTraveled));
}

// Stops the routine but leaves isScanning and scanLoop as they are, so a sweep already handed to
// FixedUpdate goes on. EndStreetScans clears both flags as well.
void Enermy::StopEnemyAttack() {
    if (enemyAtk.IsRunning()) StopRoutine(enemyAtk);
}

void Enermy::EndStreetScans() {
    StopEnemyAttack();
    isScanning = false;
    scanLoop = false;
    SetActiveFovs(false);
}

void Enermy::OnDisableObject() {
    PauseAudioSource();
    StopEnemyAttack();
}

// `level` is taken by value because the coroutine outlives the call that started it; a reference
// could dangle after the first wait.
engine::Routine Enermy::ScanList(BaseLevel level, float curDistanceTraveled) {
    curLvDistanceTraveled = curDistanceTraveled;
    // Stays empty when the region or the level isn't found, and the routine then ends without
    // waking the watcher.
    std::vector<std::vector<float>> entries;
    if (LevelTable* table = DataManager::Instance()->RegionLevels(level.map)) {
        if (Level* found = table->Find(level.level)) entries = found->EnermyData();
    }
    for (const std::vector<float>& entry : entries) {
        if (entry.size() < 3) {
            engine::Log::Error("scan list of level " + std::to_string(static_cast<int>(level.map)) + "_" +
                               std::to_string(level.level) +
                               ": an entry with fewer than 3 numbers is skipped");
            continue;
        }
        // `kind` is 0 or -2 for a feint, another negative number for the sweep, or the seconds of
        // a timed scan. Entry {50, 3, 4} in a list started at distance 10, with no shift, plays
        // "start_1" at distance 60, "start_3" 2 s later and "scan" 1 s after that, for 4 s.
        const float trigger = entry[0], wake = entry[1], kind = entry[2];
        // Worked out anew at each test, so a change of distanceDetected during the wait counts.
        auto reached = [&] { return trigger + distanceDetected + curDistanceTraveled; };
        // A trigger the run has already passed is skipped, not fired late.
        if (reached() < Run()->DistanceTraveled()) continue;
        co_await engine::WaitUntil([&] { return Run()->DistanceTraveled() >= reached(); });
        // The run can end during a wait, so this is tested before the watcher shows anything new.
        if (RunOver()) co_return;
        SetAnimation("start_1", false);
        co_await engine::WaitForSeconds{wake - 1};
        if (RunOver()) co_return;
        if (kind != 0 && kind != -2) {
            SetAnimation("start_3", false);
            // Runs as its own routine so that its delay doesn't hold up the scan's timing.
            StartRoutine(PlayScanSoundAfter(0.75f));
        }
        SetUpCones();
        // No wait lies between SetUpCones and this branch, so a feint's cones are put away in the
        // same step they came out.
        if (kind == 0 || kind == -2) {
            SetAnimation(kind == 0 ? "hide_2" : "start_3", false);
            SetActiveFovs(false);
            continue;
        }
        if (kind < 0) {
            co_await engine::WaitForSeconds{1};
            BeginSweep();
            // Lowers the cone for one second: with a 0.02 s step, about 50 steps of 0.5 take it
            // from 0.5 to some 25.5 units. scanLoop is still false here, so FixedUpdate doesn't
            // turn the cone while it grows.
            for (float counter = 1; counter > 0; counter -= engine::Time::fixedDeltaTime()) {
                co_await engine::WaitForFixedUpdate{};
                if (FieldOfView* cone = Cone0()) cone->UpdateViewDistance(SWEEP_GROWTH_PER_STEP);
            }
            // The sweep goes on in FixedUpdate until the finish; later entries are not used.
            SweepReady();
            co_return;
        }
        co_await engine::WaitForSeconds{1};
        SetAnimation("scan", false);
        isScanning = true;
        // Drops the shift left by a lost sweep; the entries after this one count from the list's
        // start distance alone.
        distanceDetected = 0;
        // Also ends early if cone 0 is put away, and then still goes through EndTimedScan.
        for (float elapsed = 0; elapsed < kind && IsScaning();) {
            co_await engine::WaitForFixedUpdate{};
            // Time spent frozen isn't added to `elapsed`, so the scan resumes with the seconds it
            // had left. Testing `anim` inside the wait lets it end if the skeleton goes away.
            if (anim && anim->state().timeScale == 0) {
                co_await engine::WaitUntil([this] { return !anim || anim->state().timeScale != 0; });
            }
            elapsed += engine::Time::fixedDeltaTime();
            for (auto& cone : fovs) {
                if (cone) cone->UpdateViewDistance(SCAN_GROWTH_PER_STEP);
            }
            // A lost run leaves here without EndTimedScan, so the scan gives no score and
            // "not_found" isn't played.
            if (Run()->hasLose()) {
                isScanning = false;
                co_return;
            }
        }
        EndTimedScan();
    }
}

void Enermy::EndTimedScan() {
    isScanning = false;
    // OnAnimationComplete follows this clip with "hide", while the cones go in at once.
    SetAnimation("not_found", false);
    Run()->SetPlayerScore();
    SoundController::Instance()->PlayOneShotClipByName(SoundController::DETECT_NOTHING);
    PauseAudioSource();
    SetActiveFovs(false);
}

void Enermy::SetUpCones() {
    // The reset matters because the scan adds its growth to whatever length the cone already has.
    if (FieldOfView* cone = Cone0(); cone && leftEye) cone->SetOrigin(leftEye->transform()->position(), true);
    for (auto& cone : fovs) {
        if (!cone) continue;
        cone->SetStartAngle(SCAN_START_ANGLE);
        // Matches the sweep's rule of start angle plus TRIANGLE_OFFSET: -65 + 65 = 0.
        cone->SetTriangleRotation(0);
    }
    SetActiveFovs(true);
    // Timed scans set isScanning too; with scanLoop left on, FixedUpdate would swing their cone.
    scanLoop = false;
}

void Enermy::BeginSweep() {
    if (FieldOfView* cone = Cone0()) {
        cone->SetViewDistance(FieldOfView::RESET_VIEW_DISTANCE);
        cone->SetOrigin(ToWorld(minOriginPos), false);
        cone->SetStartAngle(minAngleRotate);
        cone->SetTriangleRotation(minAngleRotate + TRIANGLE_OFFSET);
    }
    if (rightEye) rightEye->transform()->SetLocalPosition(SWEEP_EYE_START);
    SetAnimation("scan", false);
}

void Enermy::SweepReady() {
    isScanning = true;
    scanLoop = true;
    startOrigin = minOriginPos;
    targetOrigin = maxOriginPos;
    lerpTime = 0;
    scanTime = 0;
    // Degrees per physics step, not per second: from -110 to -20 is 90 degrees, and 1.8 s at a
    // 0.02 s step is 90 steps, so 1 degree each.
    rotateSpeed = (maxAngleRotate - minAngleRotate) / (fixedScanTime / engine::Time::fixedDeltaTime());
    // Works on a copy because SweepStep mirrors the path in place after each sweep.
    originPoses = startOriginPos;
}

void Enermy::FixedUpdate() {
    if (!scanLoop || !isScanning) return;
    // A watcher outside a run has no run to look at; a blank controller made here would do.
    GameplayController* run = GameplayController::Find();
    if (!run || run->hasFinish()) return;
    // Clearing isScanning makes this branch run once per loss, so distanceDetected keeps the
    // distance at that moment.
    if (run->hasLose()) {
        SetActiveFovs(false);
        PauseAudioSource();
        isScanning = false;
        // After a continue the scan list's triggers lie that much further on.
        distanceDetected = run->DistanceTraveled() - curLvDistanceTraveled;
        return;
    }
    if (scanCooldown) {
        scanCooldownTime -= engine::Time::fixedDeltaTime();
        if (scanCooldownTime < 0) {
            // Refilled for the next pause, since the countdown has just gone below zero.
            scanCooldownTime = SCAN_COOLDOWN_TIME;
            scanCooldown = false;
        }
        return;
    }
    SweepStep();
}

void Enermy::SweepStep() {
    FieldOfView* cone = Cone0();
    if (!cone) return;
    const float step = engine::Time::fixedDeltaTime();
    cone->UpdateAngle(rotateSpeed);
    cone->SetTriangleRotation(cone->GetStartAngle() + TRIANGLE_OFFSET);
    // The apex is read before lerpTime advances, so a sweep's first step puts it on the path's
    // first point.
    cone->SetOrigin(ArcPoint(), false);
    scanTime += step;
    lerpTime += step;
    if (rightEye) {
        engine::Vec3 eye = rightEye->transform()->localPosition();
        // rotateSpeed changes sign with each sweep, so the eye travels back the way it came: 1
        // degree at a 0.02 s step moves it 0.008, or 0.72 over 90 steps, from -0.4 to 0.32.
        eye.x += rotateSpeed * step * SWEEP_EYE_TRAVEL;
        rightEye->transform()->SetLocalPosition(eye);
    }
    if (scanTime < fixedScanTime) return;
    scanTime = 0;
    lerpTime = 0;
    scanCooldown = true;
    rotateSpeed = -rotateSpeed;
    // Exact comparison works because targetOrigin is a plain copy of one of these two fields; they
    // must not change while the sweep runs.
    if (targetOrigin == minOriginPos) {
        startOrigin = minOriginPos;
        targetOrigin = maxOriginPos;
    } else if (targetOrigin == maxOriginPos) {
        startOrigin = maxOriginPos;
        targetOrigin = minOriginPos;
    }
    cone->SetOrigin(ToWorld(startOrigin), false);
    // Negating x makes the path start at the end just reached. It retraces the same arc only if
    // the points are symmetric about x 0, as the default ones are.
    for (engine::Vec3& point : originPoses)
        point.x = -point.x;
}

engine::Vec3 Enermy::ArcPoint() const {
    if (originPoses.empty()) return ToWorld(startOrigin);
    if (originPoses.size() == 1) return ToWorld(originPoses[0]);
    // At lerpTime 0.25 with 0.1 s segments, k is 2 and f is 0.5: halfway between points 2 and 3.
    int k = static_cast<int>(lerpTime / ARC_SEGMENT_TIME);
    float f = engine::math::Clamp01(std::fmod(lerpTime, ARC_SEGMENT_TIME) / ARC_SEGMENT_TIME);
    // A sweep longer than the arc (or the last step's rounding) holds the arc's end
    // instead of reading past it.
    const int last = static_cast<int>(originPoses.size()) - 2;
    if (k > last) {
        k = last;
        f = 1;
    }
    return ToWorld(engine::math::Lerp(originPoses[k], originPoses[k + 1], f));
}

engine::Vec3 Enermy::ToWorld(engine::Vec3 local) const {
    const engine::Vec2 world = transform()->TransformPoint(local.xy());
    // z is added to the watcher's own z without scaling or rotation, so the cone's depth offset
    // stays the same at any size of the watcher.
    return {world.x, world.y, transform()->position().z + local.z};
}

// Null when there are no cones or the first one is gone; callers have to test it.
FieldOfView* Enermy::Cone0() const {
    return fovs.empty() ? nullptr : fovs[0].Get();
}

bool Enermy::RunOver() const {
    GameplayController* run = Run();
    return run->hasLose() || run->hasFinish();
}

void Enermy::SetActiveFovs(bool isActive) {
    for (auto& cone : fovs) {
        if (cone) cone->gameObject()->SetActive(isActive);
    }
}

bool Enermy::IsScaning() const {
    FieldOfView* cone = Cone0();
    // Reads the cone's active flag, not isScanning, so it is already true in the second between
    // SetUpCones and the scan, and stays true in the pauses between sweeps.
    return cone && cone->gameObject()->activeSelf();
}

void Enermy::SetAnimation(std::string_view name, bool loop) {
    if (engine::SkeletonAnimation* skeleton = anim.Get()) skeleton->state().SetAnimation(0, name, loop);
    if (rightEye) rightEye->SetActive(name == "scan");
}

void Enermy::SetTimeScaleAnim(float timeScale) {
    if (engine::SkeletonAnimation* skeleton = anim.Get()) skeleton->state().timeScale = timeScale;
}

void Enermy::PauseAudioSource() {
    if (engine::AudioSource* source = audioSource.Get()) source->Pause();
}

void Enermy::ResumAudioSource() {
    SoundController::Instance()->PlayObjectSound(audioSource.Get());
}

engine::Routine Enermy::PlayScanSoundAfter(float realSeconds) {
    co_await engine::WaitForSecondsRealtime{realSeconds};
    SoundController::Instance()->PlayObjectSound(audioSource.Get(), SoundController::SCAN, false);
}

void Enermy::OnAnimationComplete(engine::TrackEntry& entry) {
    const std::string& name = entry.animationName();
    if (name == "start_1") {
        // Loops until ScanList sets the next clip; "start_2" has no branch here, so its own
        // completions do nothing.
        SetAnimation("start_2", true);
    } else if (name == "found") {
        StartRoutine(ShowFailPopupAfter(1));
    } else if (name == "not_found") {
        SetAnimation("hide", false);
    }
}

engine::Routine Enermy::ShowFailPopupAfter(float realSeconds) {
    co_await engine::WaitForSecondsRealtime{realSeconds};
    UIController::Instance()->ShowFailPopup();
}

void Enermy::CreateEnermySkin(const std::string& skinName, ItemType type, bool isSaveSkin) {
    engine::SkeletonAnimation* skeleton = anim.Get();
    if (!skeleton || !skeleton->valid()) return;
    DataManager* data = DataManager::Instance();
    const PlayerData& record = data->Record();
    auto outfit = std::make_shared<engine::Skin>("custom_skin");
    auto addHalf = [&](const std::string& name) {
        // A missing half is logged and left out, and the outfit is still worn with the other one.
        if (auto half = skeleton->skeletonData()->FindSkin(name)) {
            outfit->AddSkin(*half);
        } else {
            engine::Log::Error("watcher has no skin " + engine::Printable(name));
        }
    };
    addHalf(WithoutIconPrefix(skinName));
    if (type == ItemType::EnermySkin) addHalf(record.ENERMY_ACC);
    if (type == ItemType::EnermyAcc) addHalf(WithoutIconPrefix(record.ENERMY_HEAD));
    if (isSaveSkin) {
        // The name is stored with its prefix, which is why the head read from the record is
        // stripped above.
        data->EquipSkin(type, skinName);
    } else {
        UnlockSparkle::Play(unlockSkinVfx.Get(), *this);
    }
    skeleton->skeleton().SetSkin(outfit);
    // Clearing the tracks and restoring the setup pose lets "main" start without remains of the
    // last animation's pose.
    skeleton->state().ClearTracks();
    skeleton->skeleton().SetToSetupPose();
    SetAnimation("main", true);
}

// Wears this one skin without the outfit's other half, and leaves the record and the running
// animation alone.
void Enermy::SetSkin(const std::string& skinName) {
    if (engine::SkeletonAnimation* skeleton = anim.Get())
        skeleton->skeleton().SetSkin(WithoutIconPrefix(skinName));
}

}  // namespace game
