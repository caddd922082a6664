#pragma once

#include "game/ui/FramedPanel.h"

namespace game {

/// The decorations the player owns, to place in the cat house.
class DecoCollectionPopup : public FramedPanel {};

}  // namespace game
