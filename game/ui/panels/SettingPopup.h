#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The settings: music, sound and vibration.
class SettingPopup : public FramedPanel {};

}  // namespace game
