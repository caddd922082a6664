#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleEmitter.h"

namespace engine {

/// Where particles live once born.
enum class SimulationSpace {
    Local,  ///< relative to the emitter: they move (and their gravity turns) with it
    World,  ///< where they were born: a moving emitter leaves a trail
};

/// A particle effect on a game object, stepped after the updates (LateUpdate) so it
/// emits from where its object ended the frame. ParticleSystem (world) and
/// UIParticleSystem (canvas) are the two kinds a renderer tells apart.
///
/// A renderer draws `particles()` as quads, mapping each position through
/// `SimulationToWorld()` (sizes are in the same units).
class ParticleSystemBase : public Behaviour {
public:
    ParticleSystemBase() = default;
    /// A copy carries the settings, not the live particles.
    ParticleSystemBase(const ParticleSystemBase& other) = default;
    ~ParticleSystemBase() override = default;

    bool playOnAwake = true;       ///< plays each time the component becomes active and enabled
    bool useUnscaledTime = false;  ///< run on real time, so a time scale of 0 does not hold it
    SimulationSpace simulationSpace = SimulationSpace::Local;
    uint32_t randomSeed = 1;  ///< each Play from rest draws the same effect for the same seed

    /// Template fields: "playOnAwake", "useUnscaledTime", "simulationSpace" (0 local,
    /// 1 world), "randomSeed", then the settings' own fields beside them.
    void VisitFields(FieldVisitor& v) override;

    ParticleSettings& settings() { return emitter_.settings(); }
    ParticleEmitter& emitter() { return emitter_; }
    const ParticleEmitter& emitter() const { return emitter_; }

    /// Starts emitting from the start of a cycle; ignored while emitting.
    void Play();
    /// Ends emission; live particles finish their lives.
    void Stop() { emitter_.Stop(); }
    /// Removes every live particle.
    void Clear() { emitter_.Clear(); }

    bool isEmitting() const { return emitter_.isEmitting(); }
    bool IsAlive() const { return emitter_.IsAlive(); }
    size_t particleCount() const { return emitter_.particleCount(); }
    std::span<const Particle> particles() const { return emitter_.particles(); }
    /// Maps particle positions to world space (to canvas space on a canvas): the object's
    /// world matrix for Local particles, identity for World ones.
    Affine2D SimulationToWorld() const;

protected:
    void OnEnable() override;
    /// Deactivation clears the effect, so a pooled effect starts clean when reused.
    void OnDisable() override;
    void LateUpdate() override;

private:
    Vec2 BirthPlace() const;
    float BirthTurn() const;

    ParticleEmitter emitter_;
};

}  // namespace engine
