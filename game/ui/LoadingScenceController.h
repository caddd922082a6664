#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

/// The start scene's loading bar: starts the menu music (which brings up the sound and
/// data managers), loads "Gameplay" in the background while the bar fills for `timeLoad`
/// seconds, then lets it replace the start scene. The bar never reaches the end on screen;
/// a load slower than `timeLoad` delays the switch until it is done.
class LoadingScenceController : public engine::Behaviour {
public:
    /// The child "loadingScenceBar": a horizontally filled image.
    engine::Ref<engine::Image> loadingScenceBar;
    /// The child "loadingIcon": rides the bar's filled edge (anchored at the bar's left).
    engine::RectTransform* loadingIcon = nullptr;
    /// Seconds of game time the bar takes to fill.
    float timeLoad = 6;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine LoadScene();
    void ShowProgress(float fill);
};

}  // namespace game
