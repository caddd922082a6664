#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

/// What a key stands for. The two pointer intents press the primary pointer where the game
/// aims them and let go as the key comes up, so a key reads exactly like a touch; the others
/// are commands, seen on the frame their key goes down.
enum class KeyAction {
    PressRight,    ///< a touch right of the player's character
    PressLeft,     ///< a touch left of it, held while the key is
    Back,          ///< a phone's back button: out of the open popup or panel
    FullScreen,    ///< the window to full screen and back
    FrameOverlay,  ///< the frame-time overlay on and off
};
inline constexpr int KEY_ACTION_COUNT = 5;

/// One row of the key table.
struct KeyBinding {
    std::string_view name;  ///< as scripts and replay files spell it
    std::int32_t keycode;   ///< the SDL keycode
    bool alt;               ///< only with Alt held
    KeyAction action;
};

/// Every key the game answers to, in one table.
std::span<const KeyBinding> KeyBindings();
/// The row named `name`, or nullptr.
const KeyBinding* FindKeyBinding(std::string_view name);
/// The row of an SDL keycode, with or without Alt held, or nullptr. A row without Alt
/// answers either way; a row with Alt only when it is held.
const KeyBinding* FindKeyBinding(std::int32_t keycode, bool alt);

}  // namespace engine
