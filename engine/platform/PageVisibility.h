#pragma once

namespace engine {

/// In a browser, hiding the page (another tab, the phone's home screen) and showing it again
/// send the events a phone sends as the app goes to the background and comes back
/// (SDL_APP_WILLENTERBACKGROUND, SDL_APP_DIDENTERFOREGROUND), so the app pauses, saves and
/// resumes as it does there. Nothing elsewhere: a desktop window has no such events.
void ForwardPageVisibility();

}  // namespace engine
