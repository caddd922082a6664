/*
 * Each frame shifts the direct children left in local space. With span 10, a child reaching -5.2
 * jumps to 4.8, so the overshoot is kept.
 */
#include "app/demo/ScrollingLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace app {

void ScrollingLayer::Update() {
    const float step = speed * engine::Time::deltaTime();
    for (size_t i = 0; i < gameObject()->childCount(); ++i) {
        engine::Transform* child = gameObject()->GetChild(i)->transform();
        engine::Vec3 p = child->localPosition();
        p.x -= step;
        if (p.x < -span * 0.5f) p.x += span;
        child->SetLocalPosition(p);
    }
}

}  // namespace app
