#include "game/play/GameplayController.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/play/Enermy.h"
#include "game/play/PlayerController.h"
#include "game/services/Ultils.h"
#include "game/ui/UIController.h"
#include "game/ui/panels/TutPanel.h"
#include "game/ui/panels/WinPanel.h"

// The camera's zoom on the won cat, and the tutorial hints of the first levels.

namespace game {
namespace {

/// The camera's zoom on the cat at the finish.
constexpr engine::Vec3 FINISH_CAMERA_OFFSET{1.7f, 1.5f, -10.0f};
constexpr float ZOOM_TIME = 0.5f;
constexpr float ZOOM_STEP = 0.1f;
constexpr float ZOOM_INTERVAL = 0.02f;
/// The hints of the first levels: where they show against the first object. The hide hint
/// stops the run with the cat in front of the first cover, whose art is about 1.4 units
/// wide: further on, a cat that sits as the hint says would be out in the open.
constexpr float JUMP_HINT_BEFORE = 2.0f;
constexpr float HIDE_HINT_AFTER = 0.3f;

}  // namespace

engine::Routine GameplayController::CameraFocusPlayer() {
    engine::Camera* camera = Ultils::MainCam();
    PlayerController* cat = street.playerController.Get();
    if (!camera || !cat) co_return;
    engine::Tween move = engine::Tweens::Move(camera->transform(),
                                              cat->transform()->position() + FINISH_CAMERA_OFFSET, ZOOM_TIME);
    while (move.IsActive()) {
        camera->orthographicSize -= ZOOM_STEP;
        co_await engine::WaitForSeconds{ZOOM_INTERVAL};
    }
    if (WinPanel* win = UIController::Instance()->winPanel.Get()) win->Show();
}

engine::Routine GameplayController::StartTut(TutType type) {
    const std::vector<Milestone>& placements = curLevelData.Milestone();
    if (placements.empty()) co_return;
    float first =
        std::min_element(placements.begin(), placements.end(), [](const Milestone& a, const Milestone& b) {
            return a.distance < b.distance;
        })->distance;
    float at = type == TutType::Jump ? first - JUMP_HINT_BEFORE : first + HIDE_HINT_AFTER;
    co_await engine::WaitUntil([this, at] { return DistanceTraveled() >= at; });
    TutPanel* panel = UIController::Instance()->tutPanel.Get();
    if (!panel) co_return;
    panel->Show(type);
    if (type == TutType::Jump) co_return;
    Enermy* watcher = enermy.Get();
    if (!watcher) co_return;
    co_await engine::WaitUntil([watcher] { return watcher->IsScaning(); });
    while (watcher->IsScaning()) {
        PlayerController* cat = street.playerController.Get();
        co_await engine::WaitUntil([panel, cat] { return !panel->IsShowing() && (!cat || cat->isMoving); });
        if (!watcher->IsScaning()) co_return;
        panel->Show(type);
    }
}

}  // namespace game
