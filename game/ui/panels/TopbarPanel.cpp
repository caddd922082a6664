#include "game/ui/panels/TopbarPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/play/GameplayController.h"

namespace game {
namespace {

/// The cat icon stays this far inside either end of the distance bar, canvas units.
constexpr float ICON_INSET = 15;
/// The street is dressed with its level in the first frame; the labels read it after.
constexpr float LEVEL_READ_DELAY = 0.02f;

}  // namespace

void TopbarPanel::Awake() {
    BasePanel::Awake();
    BindButton("goldBtn", goldBtn, [] {});
    Bind("goldTxt", goldTxt);
    Bind("playerScoreTxt", playerScoreTxt);
    Bind("curLevelTxt", curLevelTxt);
    Bind("nextLevelTxt", nextLevelTxt);
    Bind("progessbarDistance", progessbarDistance);
    Bind("distanceOb", distanceOb);
    Bind("iconProgessTrf", iconProgessTrf);
    Bind("goldPos", goldPos);
}

void TopbarPanel::Start() {
    OnGoldChange();
    // Both outlive the panel, which is gone with its scene: the listeners go with it.
    DataManager::Instance()->onGoldChange.AddListener(this, [this] { OnGoldChange(); });
    GameplayController::Instance()->OnScoreChange.AddListener(this, [this] { OnScoreChange(); });
    OnScoreChange();
    engine::Ref<TopbarPanel> self = this;
    engine::Tweens::DelayedCall(
        LEVEL_READ_DELAY,
        [self] {
            if (TopbarPanel* topbar = self.Get()) topbar->OnLevelChange();
        },
        true);
}

void TopbarPanel::OnGoldChange() {
    if (engine::Text* label = goldTxt.Get()) label->text = std::to_string(DataManager::Instance()->Gold());
}

void TopbarPanel::OnScoreChange() {
    if (engine::Text* label = playerScoreTxt.Get()) {
        label->text = "x " + std::to_string(GameplayController::Instance()->endlessScore);
    }
}

void TopbarPanel::OnLevelChange() {
    // The level on the street: the record's next one, or the one picked in the level grid.
    const Level& level = GameplayController::Instance()->curLevelData;
    // Stored whether or not the labels are bound, because Update divides by it.
    curLevelDistance = level.totalDistance;
    if (engine::Text* label = curLevelTxt.Get()) label->text = std::to_string(level.level);
    if (engine::Text* label = nextLevelTxt.Get()) {
        const bool lastOfRegion = DataManager::Instance()->NoNewMapYet();
        // Level 20 shows "21" as the next level, or "20+" when there is no new map yet.
        label->text = lastOfRegion ? std::to_string(level.level) + "+" : std::to_string(level.level + 1);
    }
}

void TopbarPanel::ActiveUIMode(GameplayMode mode) {
    // The two displays are exclusive: a mode that is neither Endless nor Normal hides both.
    if (engine::Text* score = playerScoreTxt.Get()) score->gameObject()->SetActive(mode == GameplayMode::Endless);
    if (engine::GameObject* bar = distanceOb.Get()) bar->SetActive(mode == GameplayMode::Normal);
}

engine::Text* TopbarPanel::GetGoldTxt() const { return goldTxt.Get(); }

void TopbarPanel::Update() {
    GameplayController* run = GameplayController::Instance();
    if (!run->isPlaying() || curLevelDistance <= 0) return;
    const float progress = run->DistanceTraveled() / curLevelDistance;
    if (progress > 1) return;
    engine::Image* bar = progessbarDistance.Get();
    if (!bar) return;
    bar->fillAmount = progress;
    if (engine::RectTransform* icon = iconProgessTrf) {
        const float width = bar->rectTransform()->size().x;
        icon->anchoredPosition = {bar->fillAmount * (width - 2 * ICON_INSET) + ICON_INSET, 0};
    }
}

}  // namespace game
