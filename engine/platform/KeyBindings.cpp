/*
 * Holds the fixed key table and looks rows up by name or by SDL keycode. Both lookups return
 * pointers into static storage, so callers may keep them and compare rows by address, as Input
 * does for the keys held down.
 */
#include "engine/platform/KeyBindings.h"

#include <SDL_keycode.h>

#include <array>

namespace engine {
namespace {

constexpr std::array<KeyBinding, 10> TABLE{{
    {"Space", SDLK_SPACE, false, KeyAction::PressRight},
    {"Up", SDLK_UP, false, KeyAction::PressRight},
    {"Right", SDLK_RIGHT, false, KeyAction::PressRight},
    {"Left", SDLK_LEFT, false, KeyAction::PressLeft},
    {"Down", SDLK_DOWN, false, KeyAction::PressLeft},
    {"Escape", SDLK_ESCAPE, false, KeyAction::Back},
    {"Back", SDLK_AC_BACK, false, KeyAction::Back},
    {"F11", SDLK_F11, false, KeyAction::FullScreen},
    {"Alt+Enter", SDLK_RETURN, true, KeyAction::FullScreen},
    {"F3", SDLK_F3, false, KeyAction::FrameOverlay},
}};

}  // namespace

std::span<const KeyBinding> KeyBindings() { return TABLE; }

const KeyBinding* FindKeyBinding(std::string_view name) {
    for (const KeyBinding& row : TABLE) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

const KeyBinding* FindKeyBinding(std::int32_t keycode, bool alt) {
    for (const KeyBinding& row : TABLE) {
        // Enter alone matches nothing because its row needs Alt, while Space with Alt held still
        // finds the Space row.
        if (row.keycode == keycode && (alt || !row.alt)) return &row;
    }
    return nullptr;
}

}  // namespace engine
