/*
 * Runs an effect on a pool whose first count_ entries are the live particles. Play sizes the pool
 * and opens a cycle; each Simulate then ages the live ones, drops the dead and walks the step
 * through the cycle, with EmitSpan turning each stretch into births by rate and burst. Spawn draws
 * a particle's birth values from one random sequence, and Evaluate derives its current look from
 * those and its age.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float PREWARM_STEP = 1.0f / 30.0f;  ///< seconds per step of a prewarm
constexpr float MIN_DURATION = 0.001f;        ///< a shorter cycle would loop without end
/// Rounding in the sums of step lengths must not cost a particle: ten a second for a
/// second of sixty frames is ten.
constexpr float OWED_SLACK = 1e-3f;

float Pick(XorShift32& random, FloatRange range) {
    return random.Range(range.min, range.max);
}

Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleSettings settings, uint32_t seed)
    : settings_(std::move(settings)), random_(seed) {}

// The random state is copied as it stands, mid-sequence; the pool starts empty and emission off.
ParticleEmitter::ParticleEmitter(const ParticleEmitter& other)
    : settings_(other.settings_), random_(other.random_) {}

void ParticleEmitter::Play(Vec2 origin, float rotation) {
    if (emitting_) return;
    const size_t capacity = size_t(std::max(settings_.maxParticles, 0));
    // Particles may still be alive from before a Stop; a smaller pool keeps the first of them.
    if (pool_.size() != capacity) {
        pool_.resize(capacity);
        count_ = std::min(count_, capacity);
    }
    emitting_ = true;
    time_ = 0;
    owed_ = 0;
    if (!settings_.prewarm || !settings_.looping) return;
    const float duration = std::max(settings_.duration, MIN_DURATION);
    // Needs emitting_ already set, since Simulate gives birth to nothing without it.
    for (float done = 0; done < duration; done += PREWARM_STEP) {
        Simulate(std::min(PREWARM_STEP, duration - done), origin, rotation);
    }
}

void ParticleEmitter::Emit(int count, Vec2 origin, float rotation) {
    if (pool_.empty()) pool_.resize(size_t(std::max(settings_.maxParticles, 0)));
    for (int i = 0; i < count; ++i)
        Spawn(origin, rotation, 0);
}

void ParticleEmitter::Simulate(float seconds, Vec2 origin, float rotation) {
    // Comes before emission because Spawn gives newborns their age within this step; they would
    // otherwise age twice.
    Age(seconds);
    const float duration = std::max(settings_.duration, MIN_DURATION);
    float left = seconds;
    while (emitting_ && left > 0) {
        // A span stops at the cycle's end: with duration 1, time_ 0.9 and a step of 0.3, it is
        // 0.1, and a looping effect spends the other 0.2 from time 0.
        const float span = std::min(left, duration - time_);
        left -= span;
        EmitSpan(time_, span, left, origin, rotation);
        time_ += span;
        if (time_ >= duration) {
            time_ = 0;
            if (!settings_.looping) emitting_ = false;
        }
    }
}

void ParticleEmitter::Age(float seconds) {
    size_t kept = 0;
    for (size_t i = 0; i < count_; ++i) {
        Particle& p = pool_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) continue;
        Evaluate(p);
        // Survivors close up over the dead in unchanged order, so the live ones stay at the front.
        if (kept != i) pool_[kept] = p;
        ++kept;
    }
    count_ = kept;
}

void ParticleEmitter::EmitSpan(float from, float length, float after, Vec2 origin, float rotation) {
    // A particle born at `t` into the span has lived the rest of the span and `after`.
    const float rate = std::max(settings_.rateOverTime, 0.0f);
    if (rate > 0) {
        const float before = owed_;
        owed_ += rate * length;
        const int due = int(std::floor(owed_ + OWED_SLACK));
        // At rate 10 with 0.5 owed, a span of 0.25 makes 3 due, born 0.05, 0.15 and 0.25 into it.
        for (int k = 1; k <= due; ++k)
            Spawn(origin, rotation, length - (float(k) - before) / rate + after);
        owed_ -= float(due);
    }
    for (const Burst& burst : settings_.bursts) {
        // Half-open, so a burst on the border of two spans fires once, in the later.
        if (burst.time < from || burst.time >= from + length) continue;
        for (int i = 0; i < burst.count; ++i)
            Spawn(origin, rotation, from + length - burst.time + after);
    }
}

void ParticleEmitter::Spawn(Vec2 origin, float rotation, float age) {
    if (count_ >= pool_.size()) return;
    Particle& p = pool_[count_];
    // The order of the random draws from here on decides what a seed produces.
    const float halfSpread = settings_.spread * 0.5f;
    const float angle =
        (settings_.direction + rotation + random_.Range(-halfSpread, halfSpread)) * math::DEG_TO_RAD;
    const float speed = Pick(random_, settings_.startSpeed);
    // sqrt keeps starting points evenly spread over the disc, not crowded at its centre.
    const float radius = settings_.shapeRadius * std::sqrt(random_.Value());
    const float around = random_.Value() * 2 * math::PI;
    p.origin = origin + Vec2{std::cos(around), std::sin(around)} * radius;
    p.velocity = Vec2{std::cos(angle), std::sin(angle)} * speed;
    // The floor keeps Evaluate from dividing by zero.
    p.lifetime = std::max(Pick(random_, settings_.lifetime), 1e-4f);
    p.startSize = Pick(random_, settings_.startSize);
    p.startRotation = Pick(random_, settings_.startRotation);
    p.rotationSpeed = Pick(random_, settings_.rotationSpeed);
    p.age = std::max(age, 0.0f);
    if (p.age >= p.lifetime) return;  // born and gone within one long step
    Evaluate(p);
    ++count_;
}

// Reads the settings afresh, so changed gravity moves live particles as if it had acted since
// their birth.
void ParticleEmitter::Evaluate(Particle& p) const {
    const float t = p.age;
    const float life = math::Clamp01(t / p.lifetime);
    p.position = p.origin + p.velocity * t + settings_.gravity * (0.5f * t * t);
    p.size = p.startSize * settings_.sizeOverLife.At(life);
    p.rotation = p.startRotation + p.rotationSpeed * t;
    p.color = Tint(settings_.startColor, settings_.colorOverLife.At(life));
}

}  // namespace engine
