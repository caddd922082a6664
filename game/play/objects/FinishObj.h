#pragma once

#include "game/play/objects/Object.h"

namespace game {

/// The finish line. The run itself notices the finish from its distance; the marker only
/// shows where it is.
class FinishObj : public Object {};

}  // namespace game
