#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The daily login rewards.
class DailyRewardPopup : public FramedPanel {};

}  // namespace game
