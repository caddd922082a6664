#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The events: three tasks of the current set, with their rewards and timer.
class EventPanel : public FramedPanel {};

}  // namespace game
