/*
 * Hooks the two audio switches up to the game: a change plays the tap, then goes into DataManager,
 * and the music switch also pauses or resumes the background track.
 */
#include "game/ui/SoundToggles.h"

#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/ui/ToggleBtn.h"

namespace game {

void ListenMusicToggle(ToggleBtn& toggle) {
    // The lambda captures nothing, so it does not depend on the toggle reference after this call.
    toggle.onEnableChange.AddListener([](bool enable) {
        SoundController* sound = SoundController::Instance();
        sound->PlayOneShotClipByName(SoundController::BTN_TAP);
        DataManager::Instance()->SetMusic(enable);
        if (enable) {
            sound->ResumeBGM();
        } else {
            sound->PauseBGM();
        }
    });
}

void ListenSoundToggle(ToggleBtn& toggle) {
    toggle.onEnableChange.AddListener([](bool enable) {
        // Before the change: turning sound off still clicks, turning it on does not.
        SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
        DataManager::Instance()->SetSound(enable);
    });
}

}  // namespace game
