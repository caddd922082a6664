#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The achievements with their progress and rewards.
class AchievementPanel : public FramedPanel {};

}  // namespace game
