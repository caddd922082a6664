#include "game/ui/panels/TopbarPanel.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/play/GameplayController.h"

namespace game {
namespace {

/// The cat icon stays this far inside either end of the distance bar, canvas units.
constexpr float ICON_INSET = 15;

}  // namespace

void TopbarPanel::Awake() {
    BasePanel::Awake();
    Bind("goldTxt", goldTxt);
    Bind("curLevelTxt", curLevelTxt);
    Bind("nextLevelTxt", nextLevelTxt);
    Bind("progessbarDistance", progessbarDistance);
    Bind("distanceOb", distanceOb);
    Bind("playerScoreTxt", playerScoreTxt);
    Bind("iconProgessTrf", iconProgessTrf);
    Bind("goldPos", goldPos);
}

void TopbarPanel::Start() {
    OnGoldChange();
    goldListener = DataManager::Instance()->onGoldChange.Add([this] { OnGoldChange(); });
    OnLevelChange();
    if (GameplayController* run = GameplayController::Find()) {
        scoreListener = run->OnScoreChange.AddListener([this] { OnScoreChange(); });
    }
    OnScoreChange();
}

void TopbarPanel::OnDestroy() {
    // The manager outlives every scene; it must not call into a panel that is gone.
    if (DataManager* data = DataManager::Existing(); data && goldListener) data->onGoldChange.Remove(goldListener);
    if (GameplayController* run = GameplayController::Find(); run && scoreListener)
        run->OnScoreChange.RemoveListener(scoreListener);
}

void TopbarPanel::ActiveUIMode(GameplayMode mode) {
    if (engine::GameObject* distance = distanceOb.Get()) distance->SetActive(mode == GameplayMode::Normal);
    if (engine::Text* score = playerScoreTxt.Get()) score->gameObject()->SetActive(mode == GameplayMode::Endless);
    OnScoreChange();
}

void TopbarPanel::OnScoreChange() {
    const GameplayController* run = GameplayController::Find();
    if (engine::Text* label = playerScoreTxt.Get()) label->text = "x " + std::to_string(run ? run->EndlessScore() : 0);
}

void TopbarPanel::OnGoldChange() {
    if (engine::Text* label = goldTxt.Get()) label->text = std::to_string(DataManager::Instance()->Gold());
}

void TopbarPanel::OnLevelChange() {
    DataManager* data = DataManager::Instance();
    const Level* level = data->GetCurLevelData();
    if (!level) return;
    curLevelDistance = level->totalDistance;
    if (engine::Text* label = curLevelTxt.Get()) label->text = std::to_string(level->level);
    if (engine::Text* label = nextLevelTxt.Get()) {
        label->text = data->NoNewMapYet() ? std::to_string(level->level) + "+" : std::to_string(level->level + 1);
    }
}

void TopbarPanel::Update() {
    GameplayController* run = GameplayController::Instance();
    if (!run->isPlaying || curLevelDistance <= 0) return;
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
