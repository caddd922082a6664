/*
 * Ties an emitter to a game object: enabling may start it, LateUpdate steps it, and disabling
 * empties it. The simulation space decides whether the object's transform is applied at birth or
 * at drawing.
 */
#include "engine/fx/ParticleSystemBase.h"

#include "engine/core/Time.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void ParticleSystemBase::VisitFields(FieldVisitor& v) {
    v.Field("playOnAwake", playOnAwake);
    v.Field("useUnscaledTime", useUnscaledTime);
    v.Field("simulationSpace", simulationSpace);
    v.Field("randomSeed", randomSeed);
    settings().VisitFields(v);
}

void ParticleSystemBase::Play() {
    // Checked before seeding, so an ignored Play does not restart the random sequence of a running
    // effect.
    if (emitter_.isEmitting()) return;
    emitter_.Seed(randomSeed);
    emitter_.Play(BirthPlace(), BirthTurn());
}

Affine2D ParticleSystemBase::SimulationToWorld() const {
    return simulationSpace == SimulationSpace::Local ? transform()->WorldMatrix() : Affine2D{};
}

void ParticleSystemBase::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystemBase::OnDisable() {
    emitter_.Stop();
    emitter_.Clear();
}

void ParticleSystemBase::LateUpdate() {
    const float seconds = useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    emitter_.Simulate(seconds, BirthPlace(), BirthTurn());
}

// Local particles are born at zero, since SimulationToWorld places them later; using the position
// here too would apply it twice.
Vec2 ParticleSystemBase::BirthPlace() const {
    return simulationSpace == SimulationSpace::World ? transform()->position().xy() : Vec2{};
}

float ParticleSystemBase::BirthTurn() const {
    return simulationSpace == SimulationSpace::World ? transform()->rotation() : 0.0f;
}

}  // namespace engine
