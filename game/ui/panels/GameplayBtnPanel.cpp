#include "game/ui/panels/GameplayBtnPanel.h"

#include "engine/core/Engine.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "game/play/GameplayController.h"
#include "game/services/Ultils.h"

namespace game {
namespace {

void SetLook(engine::Image* hint, const std::string& sprite) {
    if (hint && !sprite.empty()) hint->SetSprite(std::string_view(sprite));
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
}

void GameplayBtnPanel::Update() {
    GameplayController* run = GameplayController::Instance();
    if (!run->isPlaying || run->hasFinish) return;
    const engine::Input& input = engine::Engine::Get().input();
    if (input.GetPointerDown()) {
        engine::Camera* camera = Ultils::MainCam();
        engine::PointerPos pointer = input.PointerPosition();
        // The cat's column is world x 0: left of it hides, right of it jumps.
        if (camera && camera->ScreenToWorldPoint({pointer.x, pointer.y}).x < 0) {
            SetLook(hideBtn.Get(), hideClickBtn);
        } else {
            SetLook(jumpBtn.Get(), jumpClickBtn);
        }
    }
    if (input.GetPointerUp()) {
        SetLook(hideBtn.Get(), hideIdleBtn);
        SetLook(jumpBtn.Get(), jumpIdleBtn);
    }
}

engine::Vec3 GameplayBtnPanel::GetHideBtnPos() const { return PositionOf(hideBtn); }

engine::Vec3 GameplayBtnPanel::GetJumpBtnPos() const { return PositionOf(jumpBtn); }

}  // namespace game
