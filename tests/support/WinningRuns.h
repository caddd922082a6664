#pragma once

#include <string>

namespace testsupport {

/// Script lines that play a run as a player would, from the home screen's start button to
/// the win panel. Timings are for the cat's 5 units a second; each leaves a few frames to
/// spare either way.

/// Hide, sit until the cone has gone, run on.
inline const std::string SIT_OUT_A_SCAN =
    "press 0.2 0.6\n"
    "wait-until enermy/fov active 5\n"
    "wait-until enermy/fov inactive 10\n"
    "release\n";

/// USA level 1: the hide hint stops the run in front of the first trash bin; the next
/// covers come 29.7 and 30 units after the cat gets up.
inline const std::string WIN_USA_LEVEL_ONE =
    "click homeScreenPanel/startBtn\n"
    "wait-until tutPanel active 5\n" +
    SIT_OUT_A_SCAN + "wait 5.95\n" + SIT_OUT_A_SCAN + "wait 5.96\n" + SIT_OUT_A_SCAN +
    "wait-until winPanel active 15\n";

/// USA level 2: obstacles at 15 (the jump hint stops the run 2 units before it), 27, 40,
/// 65 and 78; cover at 52 and 90. A tap 1.5 units before an obstacle clears it.
inline const std::string WIN_USA_LEVEL_TWO =
    "click homeScreenPanel/startBtn\n"
    "wait-until tutPanel active 5\n"
    "tap 0.7 0.6\n"
    "wait 2.48\n"
    "tap 0.7 0.6\n"
    "wait 2.59\n"
    "tap 0.7 0.6\n"
    "wait 2.71\n" +
    SIT_OUT_A_SCAN +
    "wait 2.29\n"
    "tap 0.7 0.6\n"
    "wait 2.6\n"
    "tap 0.7 0.6\n"
    "wait 2.71\n" +
    SIT_OUT_A_SCAN + "wait-until winPanel active 15\n";

}  // namespace testsupport
