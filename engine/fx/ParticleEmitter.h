#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/fx/Particle.h"
#include "engine/fx/ParticleSettings.h"
#include "engine/fx/XorShift32.h"

namespace engine {

/// The simulation behind particle effects, free of any game object: it emits by rate and
/// bursts, ages, moves and fades particles, and drops them at the end of their lives.
/// The same seed and the same sequence of steps always give the same particles. Storage
/// is sized at Play; stepping never allocates.
///
/// Motion is evaluated in closed form from each particle's birth (origin, velocity,
/// gravity, age), so the result does not drift with the frame rate, and particles born
/// within a step are spread over it rather than bunched at its start.
class ParticleEmitter {
public:
    explicit ParticleEmitter(ParticleSettings settings = {}, uint32_t seed = 1);
    /// A copy carries the settings and the seed, not the live particles.
    ParticleEmitter(const ParticleEmitter& other);
    ParticleEmitter& operator=(const ParticleEmitter&) = delete;

    /// Changes apply from the next step; `maxParticles` from the next Play.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    /// Restarts the random sequence; the next Play draws the same particles as the last.
    void Seed(uint32_t seed) { random_ = XorShift32(seed); }

    /// Starts emitting from the start of a cycle; ignored while emitting. A prewarmed
    /// effect runs one cycle at once, born at `origin` and turned by `rotation` degrees.
    void Play(Vec2 origin = {}, float rotation = 0);
    /// Ends emission; live particles finish their lives.
    void Stop() { emitting_ = false; }
    /// Removes every live particle; emission goes on if it was on.
    void Clear() { count_ = 0; }
    /// Emits `count` particles now, whether or not the emitter is emitting.
    void Emit(int count, Vec2 origin = {}, float rotation = 0);

    /// Advances `seconds`: particles age and move, new ones are born at `origin` with
    /// their directions turned by `rotation` degrees.
    void Simulate(float seconds, Vec2 origin = {}, float rotation = 0);

    bool isEmitting() const { return emitting_; }
    /// Emitting, or particles still alive: the effect is still to be seen.
    bool IsAlive() const { return emitting_ || count_ > 0; }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    size_t particleCount() const { return count_; }
    /// The live particles, oldest first. Valid until the next step or Play.
    std::span<const Particle> particles() const { return {pool_.data(), count_}; }

private:
    void Age(float seconds);
    /// Emits what a stretch of the cycle owes, from cycle time `from` for `length` seconds,
    /// ending `after` seconds before the end of the step.
    void EmitSpan(float from, float length, float after, Vec2 origin, float rotation);
    void Spawn(Vec2 origin, float rotation, float age);
    void Evaluate(Particle& p) const;

    ParticleSettings settings_;
    XorShift32 random_;
    std::vector<Particle> pool_;
    size_t count_ = 0;
    float time_ = 0;
    float owed_ = 0;  ///< fraction of a particle the rate has accumulated
    bool emitting_ = false;
};

}  // namespace engine
