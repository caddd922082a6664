#include "game/play/PatternMoving.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"

namespace game {

void PatternMoving::VisitFields(engine::FieldVisitor& v) {
    v.Field("axis", axis);
}

void PatternMoving::Awake() {
    bg = gameObject()->GetComponent<engine::Image>();
}

void PatternMoving::Update() {
    engine::Image* image = bg.Get();
    if (!image) return;
    // The step length, not the frame's: the pattern moves the same in every frame.
    const float t = engine::math::Clamp01(engine::Time::fixedDeltaTime());
    engine::Vec2 offset = image->textureOffset + axis * t;
    // The picture wraps round, so whole pictures can go; the offset never grows out of precision.
    offset.x -= std::floor(offset.x);
    offset.y -= std::floor(offset.y);
    image->textureOffset = offset;
}

}  // namespace game
