#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/play/objects/Object.h"

namespace engine {
class AudioSource;
class SkeletonGraphic;
class TrackEntry;
}  // namespace engine

namespace game {

/// The overlay that hides part of the street on the screen for a stretch of the run. One
/// instance lives in the interface; the run fills it in and starts it at its markers.
class HiddenObject : public Object {
public:
    /// The overlay's skeleton on the canvas ("move_in", "stop", "move_out"), a child of the
    /// overlay; hidden until the overlay moves in and again once it has moved out.
    engine::Ref<engine::SkeletonGraphic> anim;
    /// How far the cat runs from `distance` before the overlay moves out, world units.
    float showDistance = 0.0f;
    engine::Ref<engine::AudioSource> audioSource;
    bool hasMoveOut = false;

    void SetData(float at, std::int32_t markerId, float show);
    /// Moves the overlay in and starts waiting for the cat to run `showDistance` on.
    void OnAction() override;
    /// The run ended or left through a portal: the overlay goes, if it has not yet.
    void OnDisableObject() override;

protected:
    void Awake() override;
    void OnEnable() override;
    /// The overlay never scrolls with the street.
    void Update() override {}

private:
    engine::Routine WaitToMoveOut();
    void MoveOut();
    void OnAnimationComplete(engine::TrackEntry& entry);

    engine::RoutineHandle showing;
    bool subscribed = false;
};

}  // namespace game
