#pragma once

#include <optional>

namespace engine {

/// What a page's screen keeps clear at its top and bottom (a notch, a home bar), in the
/// drawing area's pixels, as the page's CSS safe-area insets give it.
struct SafeInsets {
    int top = 0;
    int bottom = 0;
};

/// The page's insets now (they change with rotation); nothing outside a browser.
std::optional<SafeInsets> PageSafeInsets();

}  // namespace engine
