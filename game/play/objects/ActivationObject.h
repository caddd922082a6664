#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "game/play/objects/Object.h"

namespace engine {
class AudioSource;
class Collider2D;
class SkeletonAnimation;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// A floor switch: a cat that sits on it presses it, and cover drops beside it.
class ActivationObject : public Object {
public:
    /// The falling cover's collider (the second collider of the object; the first is the
    /// switch's own trigger), off until the switch is pressed.
    engine::Ref<engine::Collider2D> col;
    engine::Ref<engine::SkeletonAnimation> anim;
    /// The button's picture, its look at rest, and its pressed look (template sprite name).
    engine::Ref<engine::SpriteRenderer> btnImg;
    std::string baseImg;
    std::string btnClickedIcon;
    engine::Ref<engine::AudioSource> audioSource;

    /// Presses the switch: once, until it is placed again.
    void OnAction() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace game
