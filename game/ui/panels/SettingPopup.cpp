/*
 * Shows the stored music, sound and vibration settings on three switches and passes each flip on.
 * Awake finds the parts, then Start copies the record into the switches and subscribes to them.
 */
#include "game/ui/panels/SettingPopup.h"

#include "engine/ui/Button.h"
#include "game/data/DataManager.h"
#include "game/feedback/SoundController.h"
#include "game/ui/SoundToggles.h"
#include "game/ui/ToggleBtn.h"

namespace game {

void SettingPopup::Awake() {
    BasePanel::Awake();
    // The close plays its tap through Hide.
    BindButton(
        "closeBtn", closeBtn, [this] { Hide(); }, ButtonSound::Silent);
    Bind("toggleBgm", toggleBgm);
    Bind("toggleSfx", toggleSfx);
    Bind("toggleVib", toggleVib);
}

void SettingPopup::Start() {
    DataManager* data = DataManager::Instance();
    const PlayerData& record = data->Record();
    SoundController* sound = SoundController::Instance();
    if (ToggleBtn* toggle = toggleBgm.Get()) {
        toggle->SetEnable(record.music);
        ListenMusicToggle(*toggle);
    }
    if (ToggleBtn* toggle = toggleSfx.Get()) {
        toggle->SetEnable(record.sound);
        ListenSoundToggle(*toggle);
    }
    if (ToggleBtn* toggle = toggleVib.Get()) {
        // Set before the listener is added, so showing the stored value neither plays a tap nor
        // writes the setting back to the record.
        toggle->SetEnable(record.vibrations);
        toggle->onEnableChange.AddListener([data, sound](bool enable) {
            sound->PlayOneShotClipByName(SoundController::BTN_TAP);
            data->SetVibrations(enable);
        });
    }
}

void SettingPopup::Hide() {
    // The tap sounds for any caller of Hide, not just the close button, which is bound Silent so
    // that one press is not heard twice.
    BasePanel::Hide();
    SoundController::Instance()->PlayOneShotClipByName(SoundController::BTN_TAP);
}

engine::Button* SettingPopup::BackButton() const {
    return closeBtn.Get();
}

}  // namespace game
