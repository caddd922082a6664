/*
 * Hooks a handler to a button's click; the listener owns the handler and checks `sound` at each
 * click, before running it.
 */
#include "game/ui/ButtonTap.h"

#include <utility>

#include "engine/ui/Button.h"
#include "game/feedback/SoundController.h"

namespace game {

void ListenTap(engine::Button& button, std::function<void()> handler, ButtonSound sound) {
    button.onClick.AddListener([handler = std::move(handler), sound] {
        if (sound == ButtonSound::Tap) SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
        handler();
    });
}

}  // namespace game
