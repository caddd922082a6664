#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The end of an endless run.
class FailEndlessPopup : public FramedPanel {};

}  // namespace game
