#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The skin collection: the cat's, the watcher's and the pet's looks.
class SkinPanel : public FramedPanel {};

}  // namespace game
