// The level run's side of a bonus run: into the portal, the hand-over in the dark, and back
// onto the street at the exit portal.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/play/Enermy.h"
#include "game/play/GameplayController.h"
#include "game/play/GameplayTravelController.h"
#include "game/play/PetController.h"
#include "game/play/PlayerController.h"
#include "game/play/objects/HiddenObject.h"
#include "game/play/objects/PortalObject.h"
#include "game/ui/UIController.h"

namespace game {
namespace {

/// Fades the full-screen image to black, runs `inTheDark` there, and fades back. The fade
/// belongs to the interface, so it outlives the run controller it switches off.
void FadeThroughBlack(float seconds, std::function<void()> inTheDark) {
    engine::Image* fade = UIController::Instance()->changeScenceVfx.Get();
    if (!fade) {
        engine::Tweens::DelayedCall(seconds, std::move(inTheDark));
        return;
    }
    engine::Tweens::Kill(fade);
    fade->gameObject()->SetActive(true);
    fade->color = {0, 0, 0, 0};
    auto getter = [fade] { return fade->color; };
    auto setter = [fade](engine::Color c) { fade->color = c; };
    engine::Tweens::To(getter, setter, engine::Color{0, 0, 0, 1}, seconds)
        .SetTarget(fade)
        .SetLink(fade)
        .OnComplete([fade, seconds, getter, setter, inTheDark = std::move(inTheDark)] {
            inTheDark();
            engine::Tweens::To(getter, setter, engine::Color{0, 0, 0, 0}, seconds)
                .SetTarget(fade)
                .SetLink(fade)
                .OnComplete([fade] { fade->gameObject()->SetActive(false); });
        });
}

std::string Distance(float units) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", units);
    return text;
}

}  // namespace

void GameplayController::OnEnterPortal() {
    HideHiddenObject();
    street.ShowActors(false);
    FadeThroughBlack(PORTAL_FADE, [this] {
        gameObject()->SetActive(false);
        // The bonus street has no watcher: it waits off the rooftops until the cat is back.
        if (Enermy* watcher = enermy.Get()) {
            if (!watcher->scanLoop) {
                watcher->SetActiveFovs(false);
                watcher->isScanning = false;
            }
            watcher->gameObject()->SetActive(false);
        }
        GameplayTravelController::Instance()->OnInit();
    });
}

void GameplayController::OnExitPortal() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::ENTER_PORTAL);
    FadeThroughBlack(PORTAL_FADE, [this] {
        street.ShowActors(true);
        GameplayTravelController::Instance()->gameObject()->SetActive(false);
        gameObject()->SetActive(true);
        if (Enermy* watcher = enermy.Get()) watcher->gameObject()->SetActive(true);
        SetDistanceTraveled(exitPointPortal);
        engine::Log::Info("back from the bonus street at " + Distance(exitPointPortal));
        // The watcher's scans that lie behind the exit are skipped, not fired at once.
        placement = DataManager::Instance()->gameplayMode == GameplayMode::Endless
                        ? StartRoutine(GenerateObjectEndlessMode(true))
                        : StartRoutine(GenerateObstacle(curLevelData));
    });
}

void GameplayController::NotePortal(std::span<const Milestone> fromEntry, PortalObject& portal, float offset) {
    const Milestone& entry = fromEntry.front();
    auto exit = std::find_if(fromEntry.begin(), fromEntry.end(),
                             [&entry](const Milestone& m) { return m.id == entry.id + 1; });
    if (exit == fromEntry.end()) {
        engine::Log::Error("exit portal not found");
        portal.inPortal = false;
        return;
    }
    portalInId = entry.id;
    exitPointPortal = exit->distance + offset;
}

}  // namespace game
