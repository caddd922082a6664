#include "game/ui/panels/FailPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/GameplayController.h"
#include "game/play/SoundController.h"

namespace game {
namespace {

/// Seconds the lost headline stays before the home screen comes back.
constexpr float GIVE_UP_TIME = 1.0f;

template <class T>
engine::Ref<T> FindChild(engine::GameObject* root, const char* name) {
    engine::GameObject* found = root->FindDeep(name);
    return found ? found->GetComponent<T>() : nullptr;
}

}  // namespace

void FailPopup::VisitFields(engine::FieldVisitor& v) {
    BasePanel::VisitFields(v);
    v.Field("startPriceBuyContinue", startPriceBuyContinue);
}

void FailPopup::Awake() {
    BasePanel::Awake();
    buyContinueBtn = FindChild<engine::Button>(gameObject(), "buyContinueBtn");
    closeBtn = FindChild<engine::Button>(gameObject(), "closeBtn");
    failTitle = gameObject()->FindDeep("failTitle");
    priceBuyContinueTxt = FindChild<engine::Text>(gameObject(), "priceBuyContinueTxt");
    if (engine::Button* button = buyContinueBtn.Get()) {
        button->onClick.AddListener([this] { OnBtnBuyContinueClicked(); });
    }
    if (engine::Button* button = closeBtn.Get()) button->onClick.AddListener([this] { OnBtnCloseClicked(); });
}

void FailPopup::Show() {
    BasePanel::Show();
    if (engine::GameObject* title = failTitle.Get()) title->SetActive(false);
    if (engine::Button* button = closeBtn.Get()) button->gameObject()->SetActive(true);
    if (engine::Text* price = priceBuyContinueTxt.Get()) price->text = std::to_string(startPriceBuyContinue);
}

void FailPopup::OnBtnBuyContinueClicked() {
    if (!DataManager::Instance()->SpendGold(startPriceBuyContinue)) return;
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    GameplayController::Instance()->OnContinue();
    startPriceBuyContinue *= 2;
    Hide();
}

void FailPopup::OnBtnCloseClicked() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    StopAllRoutines();
    if (engine::Button* button = closeBtn.Get()) {
        if (engine::GameObject* row = button->gameObject()->parent()) row->SetActive(false);
    }
    StartRoutine(GiveUp());
}

engine::Routine FailPopup::GiveUp() {
    if (engine::GameObject* title = failTitle.Get()) title->SetActive(true);
    SoundController* sound = SoundController::Instance();
    sound->PlayOneShotClipByName(SoundController::LOSE);
    co_await engine::WaitForSeconds{GIVE_UP_TIME};
    // Hiding stops this routine only at its next wait, so the lines after it still run.
    Hide();
    sound->PlayBgMusicByName(SoundController::MENU, true);
    engine::Engine::Get().scenes().LoadScene(GAMEPLAY_SCENE);
}

}  // namespace game
