#pragma once

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Button;
}

namespace game {

class ToggleBtn;

/// Music, sound effects and vibration switches, kept in the player record; each takes
/// effect at once (the sound manager and the vibrator read the record at every call).
class SettingPopup : public BasePanel {
public:
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<ToggleBtn> toggleBgm;
    engine::Ref<ToggleBtn> toggleSfx;
    engine::Ref<ToggleBtn> toggleVib;

    void Hide() override;
    engine::Button* BackButton() const override;

protected:
    void Awake() override;
    /// Shows the stored settings, then listens to the switches (after every switch is awake).
    void Start() override;
};

}  // namespace game
