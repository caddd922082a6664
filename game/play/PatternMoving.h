#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

/// Scrolls the repeating picture of an interface image (a pattern behind a screen) by moving
/// its texture offset a little every frame.
class PatternMoving : public engine::Behaviour {
public:
    /// The image on this object whose picture scrolls.
    engine::Ref<engine::Image> bg;
    /// Scroll per physics step's worth of time, in pictures (template).
    engine::Vec2 axis{0, 0};

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
