#include "game/ui/panels/QuitPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/play/SoundController.h"

namespace game {

void QuitPopup::Awake() {
    BasePanel::Awake();
    if (engine::GameObject* found = gameObject()->FindDeep("yesBtn")) yesBtn = found->GetComponent<engine::Button>();
    if (engine::GameObject* found = gameObject()->FindDeep("noBtn")) noBtn = found->GetComponent<engine::Button>();
    if (engine::Button* button = yesBtn.Get()) button->onClick.AddListener([this] { OnBtnYesClicked(); });
    if (engine::Button* button = noBtn.Get()) button->onClick.AddListener([this] { OnBtnNoClicked(); });
}

engine::Button* QuitPopup::BackButton() const { return noBtn.Get(); }

void QuitPopup::OnBtnYesClicked() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    engine::Engine::Get().RequestQuit();
}

void QuitPopup::OnBtnNoClicked() {
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
    Hide();
}

}  // namespace game
