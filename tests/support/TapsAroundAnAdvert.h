#pragma once

#include <string>

namespace testsupport {

/// Frames after a rewarded advert closes through which a tap on another button is tried: its
/// pay lands 0.1 s (six frames) after the close, and a few frames more show the way it ends.
inline constexpr int FRAMES_AROUND_THE_PAY = 8;

/// Script lines: the rewarded advert just asked for comes and runs to its end; `frames` frames
/// after it closes the player taps `other`, when it is shown and takes taps.
inline std::string TapAfterTheAdvertCloses(const std::string& other, int frames) {
    return "wait-until testAdvert active 5\n"
           "wait-until testAdvert inactive 5\n"
           "frames " +
           std::to_string(frames) +
           "\n"
           "if " +
           other +
           " active\n"
           "if " +
           other +
           " interactable\n"
           "click " +
           other +
           "\n"
           "end\n"
           "end\n";
}

}  // namespace testsupport
