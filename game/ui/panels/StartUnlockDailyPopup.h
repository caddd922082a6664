#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// Tells the player that the daily login rewards have opened.
class StartUnlockDailyPopup : public FramedPanel {};

}  // namespace game
