/*
 * Asks for confirmation before quitting: yes requests the quit from the engine, while no only
 * hides the popup and also serves as the back button.
 */
#include "game/ui/panels/QuitPopup.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace game {

void QuitPopup::Awake() {
    BasePanel::Awake();
    BindButton("yesBtn", yesBtn, [this] { OnBtnYesClicked(); });
    BindButton("noBtn", noBtn, [this] { OnBtnNoClicked(); });
}

engine::Button* QuitPopup::BackButton() const { return noBtn.Get(); }

void QuitPopup::OnBtnYesClicked() { engine::Engine::Get().RequestQuit(); }

void QuitPopup::OnBtnNoClicked() { Hide(); }

}  // namespace game
