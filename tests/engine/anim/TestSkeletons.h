#pragma once

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/SkeletonJson.h"

namespace animtest {

/// A small rig: a root that "move" slides 10 units in 1 s (events at its start, middle and end),
/// an arm turned up from the root, a hand at the arm's tip, three skins and a few short animations.
inline constexpr const char* RIG = R"({
  "bones": [
    {"name": "root"},
    {"name": "arm", "parent": "root", "x": 1, "rotation": 90, "length": 2},
    {"name": "hand", "parent": "arm", "x": 2}
  ],
  "slots": [
    {"name": "back", "bone": "root", "attachment": "plate"},
    {"name": "arm", "bone": "arm", "attachment": "arm", "color": "ff000080"},
    {"name": "hand", "bone": "hand", "attachment": "hand"}
  ],
  "skins": {
    "default": {"back": {"plate": {"sprite": "Sprites/plate", "width": 4, "height": 2}},
                "hand": {"hand": {"sprite": "Sprites/hand_default"}}},
    "red": {"arm": {"arm": {"sprite": "Sprites/arm_red"}}, "hand": {"hand": {"sprite": "Sprites/hand_red"}}},
    "glove": {"hand": {"hand": {"sprite": "Sprites/hand_glove"}}}
  },
  "animations": {
    "move": {"bones": {"root": {"translate": [{"time": 0}, {"time": 1, "x": 10}]}},
             "events": [{"time": 0, "name": "begin"}, {"time": 0.5, "name": "mid"}, {"time": 1, "name": "last"}]},
    "step": {"duration": 2, "bones": {"root": {"translate": [{"time": 0, "curve": "stepped"}, {"time": 1, "x": 10}]}}},
    "wave": {"duration": 0.5, "bones": {"arm": {"rotate": [{"time": 0}, {"time": 0.5, "angle": 45}]}},
             "slots": {"hand": {"attachment": [{"time": 0.25, "name": null}]},
                       "arm": {"color": [{"time": 0, "color": "00ff00"}]}}},
    "lift": {"bones": {"root": {"translate": [{"time": 0, "y": 3}]}}}
  }
})";

/// A different rig, as a second pet would be.
inline constexpr const char* PET = R"({
  "bones": [{"name": "root"}, {"name": "ear", "parent": "root", "y": 1}],
  "slots": [{"name": "ear", "bone": "ear", "attachment": "ear"}],
  "skins": {"default": {"ear": {"ear": {"sprite": "Sprites/pet/ear"}}}},
  "animations": {"main": {"duration": 1, "bones": {"ear": {"rotate": [{"time": 0}, {"time": 1, "angle": 30}]}}}}
})";

inline std::shared_ptr<const engine::SkeletonData> Load(const char* text, std::string name = "Test/rig") {
    std::string error;
    auto data = engine::SkeletonJson::Read(text, std::move(name), error);
    EXPECT_NE(data, nullptr) << error;
    return data;
}

}  // namespace animtest
