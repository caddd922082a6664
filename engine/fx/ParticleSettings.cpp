/*
 * Names each setting for a FieldVisitor, which gets the field itself, so one listing serves both
 * reading and writing. The names are the serialized keys.
 */
#include "engine/fx/ParticleSettings.h"

#include "engine/serial/FieldVisitor.h"

namespace engine {

void FloatRange::VisitFields(FieldVisitor& v) {
    v.Field("min", min);
    v.Field("max", max);
}

template <class T>
void OverLife<T>::VisitFields(FieldVisitor& v) {
    v.Field("start", start);
    v.Field("end", end);
}

// The template's VisitFields is defined only in this file, so another element type needs its own
// line here to link.
template struct OverLife<float>;
template struct OverLife<Color>;

void Burst::VisitFields(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("count", count);
}

// ParticleSystemBase passes its own visitor here, so these names must not clash with its fields.
void ParticleSettings::VisitFields(FieldVisitor& v) {
    v.Field("duration", duration);
    v.Field("looping", looping);
    v.Field("prewarm", prewarm);
    v.Field("maxParticles", maxParticles);
    v.Field("rateOverTime", rateOverTime);
    v.Field("bursts", bursts);
    v.Field("lifetime", lifetime);
    v.Field("startSpeed", startSpeed);
    v.Field("startSize", startSize);
    v.Field("startRotation", startRotation);
    v.Field("rotationSpeed", rotationSpeed);
    v.Field("startColor", startColor);
    v.Field("direction", direction);
    v.Field("spread", spread);
    v.Field("shapeRadius", shapeRadius);
    v.Field("gravity", gravity);
    v.Field("colorOverLife", colorOverLife);
    v.Field("sizeOverLife", sizeOverLife);
}

}  // namespace engine
