#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"
#include "game/ui/TutType.h"

namespace engine {
class GameObject;
class SkeletonGraphic;
}  // namespace engine

namespace game {

/// The one-step tutorial overlay: freezes the cat and the watcher and points at the hint
/// to use. The cat's input handling decides when it closes.
class TutPanel : public BasePanel {
public:
    /// The pointing hand, the child "hand".
    engine::Ref<engine::SkeletonGraphic> anim;
    /// The children "hideTip" and "jumpTip": what to do, in words, shown for their step.
    engine::Ref<engine::GameObject> hideTip;
    engine::Ref<engine::GameObject> jumpTip;
    game::TutType type = game::TutType::Hide;

    /// Which step is showing.
    game::TutType TutType() const { return type; }

    using BasePanel::Show;
    /// Shows the `type` step: freezes the cat and the watcher, pauses the music, and
    /// plays the hand's "hold" (Hide) or "click" (Jump) at the matching hint.
    void Show(game::TutType type);
    /// Closes the overlay and unfreezes the cat and the watcher.
    void Hide() override;

protected:
    void Awake() override;
};

}  // namespace game
