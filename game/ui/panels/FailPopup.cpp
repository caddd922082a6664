#include "game/ui/panels/FailPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/routine/Waits.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/foundation/Scenes.h"
#include "game/play/GameplayController.h"
#include "game/play/SoundController.h"
#include "game/services/AdsController.h"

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
    cdTimeImg = FindChild<engine::Image>(gameObject(), "cdTimeImg");
    continueBtn = FindChild<engine::Button>(gameObject(), "continueBtn");
    buyContinueBtn = FindChild<engine::Button>(gameObject(), "buyContinueBtn");
    closeBtn = FindChild<engine::Button>(gameObject(), "closeBtn");
    failTitle = gameObject()->FindDeep("failTitle");
    priceBuyContinueTxt = FindChild<engine::Text>(gameObject(), "priceBuyContinueTxt");
    if (engine::Button* button = continueBtn.Get()) button->onClick.AddListener([this] { OnBtnContinueClicked(); });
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
    if (engine::Button* button = continueBtn.Get()) button->gameObject()->SetActive(isFirtTimeInit);
    isFirtTimeInit = false;
}

void FailPopup::OnBtnContinueClicked() {
    engine::Ref<FailPopup> self(this);
    AdsController::Instance()->ShowRewarded(
        [self] {
            FailPopup* popup = self.Get();
            if (!popup) return;
            SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
            GameplayController::Instance()->OnContinue();
            popup->Hide();
        },
        nullptr);
}

void FailPopup::OnBtnBuyContinueClicked() {
    DataManager* data = DataManager::Instance();
    if (data->Gold() < startPriceBuyContinue) return;
    data->SetGold(data->Gold() - startPriceBuyContinue);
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
    AdsController::Instance()->ShowInterstitial();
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
