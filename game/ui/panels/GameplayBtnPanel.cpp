/*
 * Turns touches into the look of two on-screen hints and gives the run its ways to pause. Each
 * Update aims the two press keys at the hints, then, only while a run is being played, swaps
 * sprites on pointer down and up. The sprites are feedback alone: nothing here moves the cat. The
 * pause button, OnBack and OnApplicationPause all go through Pause, so one check decides for them.
 */
#include "game/ui/panels/GameplayBtnPanel.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/play/GameplayController.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/PausePopup.h"

namespace game {
namespace {

void SetLook(engine::Image* hint, const std::string& sprite) {
    if (hint && !sprite.empty()) hint->SetSprite(std::string_view(sprite));
}

/// The centre of a hint on the screen, where its key presses; nullopt without the hint.
std::optional<engine::PointerPos> ScreenCentre(const engine::Ref<engine::Image>& hint) {
    engine::Image* image = hint.Get();
    engine::Canvas* canvas = image ? image->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    if (!canvas) return std::nullopt;
    engine::Rect rect = canvas->ScreenRect(*image->gameObject()->rectTransform());
    // A rect at x 100, y 40, sized 80 by 60, gives the point 140, 70.
    return engine::PointerPos{rect.x + rect.width / 2, rect.y + rect.height / 2};
}

engine::Vec3 PositionOf(const engine::Ref<engine::Image>& hint) {
    return hint ? hint->transform()->position() : engine::Vec3{};
}

}  // namespace

void GameplayBtnPanel::VisitFields(engine::FieldVisitor& v) {
    BasePanel::VisitFields(v);
    v.Field("hideIdleBtn", hideIdleBtn);
    v.Field("hideClickBtn", hideClickBtn);
    v.Field("jumpIdleBtn", jumpIdleBtn);
    v.Field("jumpClickBtn", jumpClickBtn);
}

void GameplayBtnPanel::Awake() {
    BasePanel::Awake();
    Bind("hideBtn", hideBtn);
    Bind("jumpBtn", jumpBtn);
    BindButton("pauseBtn", pauseBtn, [this] { Pause(); });
}

void GameplayBtnPanel::OnDisable() {
    engine::Input& input = engine::Engine::Get().input();
    // Update stops with the panel, so the last aims would otherwise stay set and the keys would go
    // on pressing where the hints were.
    input.SetKeyAim(engine::KeyAction::PressLeft, std::nullopt);
    input.SetKeyAim(engine::KeyAction::PressRight, std::nullopt);
}

void GameplayBtnPanel::Update() {
    // The jump and sit keys press where the hints are, as a thumb would.
    engine::Input& keys = engine::Engine::Get().input();
    // Set before the check for a run in progress and anew each frame, so the aims follow a hint
    // that moves; a missing hint clears its aim.
    keys.SetKeyAim(engine::KeyAction::PressLeft, ScreenCentre(hideBtn));
    keys.SetKeyAim(engine::KeyAction::PressRight, ScreenCentre(jumpBtn));
    GameplayController* run = GameplayController::Instance();
    if (!run->isPlaying() || run->hasFinish()) return;
    const engine::Input& input = engine::Engine::Get().input();
    if (input.GetPointerDown()) {
        engine::Camera* camera = Ultils::MainCam();
        engine::PointerPos pointer = input.PointerPosition();
        // The cat's column is world x 0: left of it hides, right of it jumps.
        if (camera && camera->ScreenToWorldPoint({pointer.x, pointer.y}).x < 0) {
            SetLook(hideBtn.Get(), hideClickBtn);
        } else {
            // A press at exactly x 0 counts as the jump side, and so does any press when there is
            // no camera.
            SetLook(jumpBtn.Get(), jumpClickBtn);
        }
    }
    // Both hints go back to idle, since the finger may have crossed the middle before lifting.
    // Coming after the press check, it also wins when both fall in one frame.
    if (input.GetPointerUp()) {
        SetLook(hideBtn.Get(), hideIdleBtn);
        SetLook(jumpBtn.Get(), jumpIdleBtn);
    }
}

bool GameplayBtnPanel::Pause() {
    PausePopup* pause = UIController::Instance()->pausePopup.Get();
    if (!pause || !PausePopup::CanPause()) return false;
    pause->Pause();
    return true;
}

bool GameplayBtnPanel::OnBack() { return Pause(); }

void GameplayBtnPanel::OnApplicationPause(bool paused) {
    if (paused) Pause();
}

bool GameplayBtnPanel::PressIsOnPause() const {
    const engine::Button* button = pauseBtn.Get();
    const engine::Input& input = engine::Engine::Get().input();
    // A button that is hidden, itself or through a parent, cannot take the press.
    if (!button || !input.GetPointerDown() || !button->gameObject()->activeInHierarchy()) return false;
    const engine::Canvas* canvas = button->gameObject()->GetComponentInParent<engine::Canvas>();
    if (!canvas) return false;
    const engine::PointerPos pointer = input.PointerPosition();
    const engine::Image* look = button->gameObject()->GetComponent<engine::Image>();
    // The pointer is brought into canvas world space first, as the rectangle test works there; the
    // image's raycast padding goes with it, or 0 without an image.
    return button->gameObject()->rectTransform()->ContainsWorldPoint(canvas->ScreenToWorld({pointer.x, pointer.y}),
                                                                     look ? look->raycastPadding : 0);
}

engine::Vec3 GameplayBtnPanel::GetHideBtnPos() const { return PositionOf(hideBtn); }

engine::Vec3 GameplayBtnPanel::GetJumpBtnPos() const { return PositionOf(jumpBtn); }

}  // namespace game
