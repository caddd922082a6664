#pragma once

#include <string>
#include <vector>

#include "engine/core/Rect.h"

namespace engine {
class GameObject;
}

namespace app {

/// A strip of the screen that a screen's texts and buttons keep clear of: the notch, the
/// home bar, the banner advert, the tab bar. Pixels, y down. What `owner` holds is the band's
/// own and may lie in it.
struct LayoutBand {
    std::string name;
    engine::Rect screen;
    const engine::GameObject* owner = nullptr;
};

/// The smallest tap target, in density-independent points on each side.
inline constexpr float MIN_TOUCH_DP = 44;
/// Canvas units per point: the canvas's 1080 units span a phone 411 points wide.
inline constexpr float CANVAS_UNITS_PER_DP = 1080.0f / 411.0f;

/// The faults of what every canvas shows as last laid out and drawn (texts must have been
/// drawn, so their sizes are known): a text that overflows its box or the image it sits on,
/// two texts of one panel that overlap, a text that an image of its panel hides, a text with
/// no image under it (read against the moving street), a text or
/// a button that leaves the screen or lies in a band, a button under MIN_TOUCH_DP. One line
/// each, naming the panel and the elements.
std::vector<std::string> FindLayoutFaults(engine::Rect screen, const std::vector<LayoutBand>& bands);

}  // namespace app
