#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
class Image;
}

namespace game {

/// The two touch hints of a run: hide on the left of the cat, jump on the right. They
/// show the pressed look while a touch is down on their side, and while they show, the
/// jump and sit keys press on them. Its pause button, the back key and the app going to
/// the background pause the run (PausePopup).
class GameplayBtnPanel : public BasePanel {
public:
    engine::Ref<engine::Image> hideBtn;
    engine::Ref<engine::Image> jumpBtn;
    engine::Ref<engine::Button> pauseBtn;
    /// Sprite names of the idle and pressed looks.
    std::string hideIdleBtn;
    std::string hideClickBtn;
    std::string jumpIdleBtn;
    std::string jumpClickBtn;

    /// Canvas world position (screen pixels) of the hide hint; the origin when absent.
    engine::Vec3 GetHideBtnPos() const;
    /// Canvas world position (screen pixels) of the jump hint; the origin when absent.
    engine::Vec3 GetJumpBtnPos() const;

    /// True when the pointer's press this frame lands on the pause button: it is no jump.
    bool PressIsOnPause() const;
    /// Pauses the run under way; true when it did, so the key stops here.
    bool OnBack() override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    /// The app going to the background mid-run comes back to the pause.
    void OnApplicationPause(bool paused) override;

private:
    /// Opens the pause; false when no run can pause.
    bool Pause();
};

}  // namespace game
