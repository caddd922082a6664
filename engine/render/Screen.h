#pragma once

#include "engine/core/Rect.h"

namespace engine {

/// How the device is held; the values are those phone platforms report.
enum class ScreenOrientation {
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5,
};

/// The screen the game draws on, as the current render system sees it. Without one, a
/// screen of the design size (1080 x 1920) that is all safe.
class Screen {
public:
    static constexpr int DESIGN_WIDTH = 1080;
    static constexpr int DESIGN_HEIGHT = 1920;

    /// Pixels of the drawing area.
    static int width();
    static int height();
    /// The part of the screen clear of notches and rounded corners, in pixels with the
    /// origin at the bottom-left (the way canvas anchors count). The whole screen on a
    /// desktop.
    static Rect safeArea();
    /// The desktop build is always portrait.
    static ScreenOrientation orientation() { return ScreenOrientation::Portrait; }
};

}  // namespace engine
