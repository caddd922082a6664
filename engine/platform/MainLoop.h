#pragma once

#include <functional>

namespace engine {

/// Runs `frame` until it returns false, then returns what `finish` returns. On a desktop
/// that is a plain loop. In a browser the page's animation frames call `frame` (the page
/// must not be held up between them), this returns nothing to its caller, and the status
/// of `finish` ends the program once the loop ends.
int RunMainLoop(std::function<bool()> frame, std::function<int()> finish);

/// True where the host calls each frame at the display's rate (a browser's animation
/// frames), so the app does not wait out the rest of a frame itself.
bool HostPacesFrames();

}  // namespace engine
