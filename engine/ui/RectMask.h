#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Clips what the element's descendants draw, and where they can be touched, to the
/// element's rectangle on screen (as an axis-aligned box). The element's own graphics are
/// not clipped. Scroll views put one on their viewport.
class RectMask final : public Component {};

}  // namespace engine
