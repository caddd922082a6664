#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/data/ContentEnums.h"
#include "game/data/Level.h"

namespace engine {
class AudioSource;
class GameObject;
class ParticleSystem;
class SkeletonAnimation;
class TrackEntry;
}  // namespace engine

namespace game {

class FieldOfView;

/// The watcher that leans over the rooftops above the cat's column. The level's scan list
/// tells it, by travelled distance, when to wake and what to do: feint, scan in place for a
/// while with a cone that grows down onto the street, or sweep its cone to and fro until the
/// finish. Its cones are children holding FieldOfView; cone 0 scans and sweeps.
///
/// The sweep's end points and arc (`minOriginPos`, `maxOriginPos`, `startOriginPos`) are in
/// the watcher's own space: with the watcher at the world origin they are world positions.
/// Waits in its routines count game seconds and physics steps; the scan sound's delay and
/// the pause before the fail popup count real seconds.
class Enermy : public engine::Behaviour {
public:
    /// Distance added to a cone's rays at each physics step of a timed scan, world units.
    static constexpr float SCAN_GROWTH_PER_STEP = 0.2f;
    /// The same while the sweep's cone comes down, world units.
    static constexpr float SWEEP_GROWTH_PER_STEP = 0.5f;
    /// Each segment of the sweep's arc is crossed in this many seconds.
    static constexpr float ARC_SEGMENT_TIME = 0.1f;
    /// startingAngle of every cone when it comes out; the triangles turn relative to it.
    static constexpr float SCAN_START_ANGLE = -65.0f;
    static constexpr float SCAN_COOLDOWN_TIME = 2.0f;

    Enermy();
    Enermy(const Enermy& other);

    // Bound by type and child name when the watcher wakes.
    /// The cones, in child order.
    std::vector<engine::Ref<FieldOfView>> fovs;
    /// The child "leftEye": where cone 0 starts for a timed scan.
    engine::Ref<engine::GameObject> leftEye;
    /// The child "rightEye": shown only while "scan" is set, moved during sweeps.
    engine::Ref<engine::GameObject> rightEye;
    engine::Ref<engine::SkeletonAnimation> anim;
    engine::Ref<engine::AudioSource> audioSource;
    /// The first particle effect among the children, shown when a skin is tried on.
    engine::Ref<engine::ParticleSystem> unlockSkinVfx;

    // Serialized fields.
    /// Sweep start and end angles of cone 0, degrees.
    float minAngleRotate = -110;
    float maxAngleRotate = -20;
    /// Cone 0's apex at the sweep start and end.
    engine::Vec3 minOriginPos{1.685f, 4.54f, -0.02f};
    engine::Vec3 maxOriginPos{-1.685f, 4.54f, -0.02f};
    /// The path of cone 0's apex during a sweep: ARC_SEGMENT_TIME seconds per segment.
    std::vector<engine::Vec3> startOriginPos;
    /// Seconds of one sweep; at most (points - 1) x ARC_SEGMENT_TIME to follow the whole arc.
    float fixedScanTime = 1.8f;

    // Scan state.
    /// The sweep's path as it runs now: mirrored after every sweep.
    std::vector<engine::Vec3> originPoses;
    bool isScanning = false;
    /// The endless sweep is running.
    bool scanLoop = false;
    /// Seconds into the current sweep.
    float scanTime = 0;
    /// Signed sweep speed, degrees per physics step.
    float rotateSpeed = 0;
    /// Seconds left of the pause between sweeps.
    float scanCooldownTime = SCAN_COOLDOWN_TIME;
    /// Seconds into the current sweep, for the apex's path.
    float lerpTime = 0;
    bool scanCooldown = false;
    engine::Vec3 startOrigin, targetOrigin;
    /// The run's distance when the scan list was started.
    float curLvDistanceTraveled = 0;
    /// Distance added to every trigger: how far a caught sweep had run.
    float distanceDetected = 0;
    /// The running scan routine.
    engine::RoutineHandle enemyAtk;

    void VisitFields(engine::FieldVisitor& v) override;

    /// Starts the scan list of `level`, its triggers counted from `curDistanceTraveled`.
    void StartEnemyAttack(const BaseLevel& level, float curDistanceTraveled);
    void StopEnemyAttack();
    /// An endless street ended: its scan list stops where it is, a scan or sweep under way
    /// with it, and the cones go in.
    void EndStreetScans();
    /// The run ended: silence and stop.
    void OnDisableObject();
    void SetActiveFovs(bool isActive);
    /// Cone 0 is out.
    bool IsScaning() const;
    /// Plays `name` on track 0; the eye beam shows exactly while it is "scan".
    void SetAnimation(std::string_view name, bool loop);
    /// 0 freezes the watcher (and a timed scan with it); 1 lets it go on.
    void SetTimeScaleAnim(float timeScale);
    void PauseAudioSource();
    void ResumAudioSource();
    /// Dresses the watcher in `skinName` plus the other half of its outfit from the record;
    /// `isSaveSkin` stores the choice, otherwise it is only tried on (with a sparkle).
    void CreateEnermySkin(const std::string& skinName, ItemType type, bool isSaveSkin);
    /// Wears the skeleton's skin `skinName` (without its "icon_" prefix).
    void SetSkin(const std::string& skinName);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    engine::Routine ScanList(BaseLevel level, float curDistanceTraveled);
    engine::Routine PlayScanSoundAfter(float realSeconds);
    engine::Routine ShowFailPopupAfter(float realSeconds);
    /// The end of a timed scan that saw nothing.
    void EndTimedScan();
    /// Cone 0 at the start of the sweep, before it comes down.
    void BeginSweep();
    /// The sweep's state once the cone is down; FixedUpdate takes over.
    void SweepReady();
    /// One physics step of the endless sweep, outside its pause.
    void SweepStep();
    /// Cone 0's apex on the arc at `lerpTime`.
    engine::Vec3 ArcPoint() const;
    /// A point of the watcher's own space in the world.
    engine::Vec3 ToWorld(engine::Vec3 local) const;
    void OnAnimationComplete(engine::TrackEntry& entry);
    /// Puts the cones out for a scan of the entry that just woke the watcher.
    void SetUpCones();
    FieldOfView* Cone0() const;
    bool RunOver() const;

    bool dressed = false;
};

}  // namespace game
