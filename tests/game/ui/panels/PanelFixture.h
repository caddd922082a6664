#pragma once

#include "engine/core/Ref.h"
#include "game/ui/UIController.h"
#include "support/RunFixture.h"

namespace testsupport {

/// The scene "Gameplay" with its canvas, as the player finds it after start-up.
class PanelFixture : public RunFixture {
protected:
    game::UIController* Ui() { return game::UIController::Instance(); }

    /// Remembers this scene's hub, so that Reloaded can tell a fresh scene from it.
    void MarkScene() { markedHub = Ui(); }
    /// True once the scene marked last has been replaced by a fresh "Gameplay".
    bool Reloaded() { return !markedHub && engine.scenes().activeScene()->name() == game::GAMEPLAY_SCENE; }

    engine::Ref<game::UIController> markedHub;
};

}  // namespace testsupport
