/*
 * Turns mouse, wheel, finger and key events into one pointer state and a set of one-frame
 * commands. Each source is reduced to an InputEvent and goes through Feed(), which shows it to the
 * listener and then queues it, or hands a key to FeedKey(). What the getters return changes only
 * when BeginFrame() drains the queue, so that has to run before a frame reads its input. Keys and
 * touches share one held flag, while command keys bypass the queue through pendingActions.
 */
#include "engine/platform/Input.h"

#include <SDL_events.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

#include <algorithm>

namespace engine {
namespace {

/// The slot of a pointer intent in the aims.
int AimSlot(KeyAction intent) { return intent == KeyAction::PressRight ? 0 : 1; }

bool IsPointerIntent(KeyAction action) {
    return action == KeyAction::PressRight || action == KeyAction::PressLeft;
}

}  // namespace

void Input::Feed(const InputEvent& event) {
    const bool isKey = event.kind == InputEvent::Kind::KeyDown || event.kind == InputEvent::Kind::KeyUp;
    // A key event without its row is dropped before the listener sees it, and FeedKey() can rely
    // on the pointer being set.
    if (isKey && !event.key) return;
    if (listener) listener(event);
    switch (event.kind) {
        case InputEvent::Kind::KeyDown:
        case InputEvent::Kind::KeyUp:
            FeedKey(*event.key, event.kind == InputEvent::Kind::KeyDown);
            return;
        default:
            Queue(event);
            return;
    }
}

bool Input::Key(std::string_view name, bool down) {
    const KeyBinding* key = FindKeyBinding(name);
    if (!key) return false;
    Feed({down ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, key});
    return true;
}

void Input::SetKeyAim(KeyAction intent, std::optional<PointerPos> aim) {
    if (IsPointerIntent(intent)) keyAims[AimSlot(intent)] = aim;
}

// Pointer keys call Queue() rather than Feed(), so the listener gets the key event but not the
// Press or Release made from it. Space down, Up down, Space up, Up up queues Press, Press,
// nothing, Release.
void Input::FeedKey(const KeyBinding& key, bool down) {
    if (!IsPointerIntent(key.action)) {
        if (down) pendingActions[static_cast<int>(key.action)] = true;
        return;
    }
    auto held = std::find(pointerKeysDown.begin(), pointerKeysDown.end(), &key);
    if (down) {
        const std::optional<PointerPos>& aim = keyAims[AimSlot(key.action)];
        // Without an aim the key is not recorded as down, so its later release queues nothing
        // either. The aim is read as the key goes down; changing it afterwards leaves a queued
        // press where it was.
        if (held != pointerKeysDown.end() || !aim) return;
        pointerKeysDown.push_back(&key);
        Queue({InputEvent::Kind::Press, *aim});
        return;
    }
    if (held == pointerKeysDown.end()) return;
    pointerKeysDown.erase(held);
    if (pointerKeysDown.empty()) Queue({InputEvent::Kind::Release, {}});
}

// With Press at (10, 10), Move to (50, 10), Release and Press queued together, the first frame
// reports down with the pointer already at (50, 10), the second reports up and the third down
// again.
void Input::BeginFrame() {
    down = false;
    up = false;
    scrolled = 0.0f;
    // Commands do not wait behind queued presses: however often a key went down since the last
    // frame, it shows once, on this frame.
    actions = pendingActions;
    pendingActions = {};
    bool changed = false;
    std::size_t applied = 0;
    for (; applied < queue.size(); ++applied) {
        const InputEvent& event = queue[applied];
        if (event.kind == InputEvent::Kind::Move) {
            position = event.position;
            continue;
        }
        if (event.kind == InputEvent::Kind::Scroll) {
            scrolled += event.scroll;
            continue;
        }
        const bool pressing = event.kind == InputEvent::Kind::Press;
        if (pressing == held) {
            // A second press while down only moves the pointer; a release while up means nothing.
            if (pressing) position = event.position;
            continue;
        }
        // A second change of held stops here with this event unapplied, so it comes first next
        // frame. Moves and wheel turns queued after the first change still count up to this point.
        if (changed) break;
        changed = true;
        held = pressing;
        down = pressing;
        up = !pressing;
        if (pressing) position = event.position;
    }
    queue.erase(queue.begin(), queue.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::SetScreenSize(float width, float height) {
    screenWidth = width;
    screenHeight = height;
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            return;
        case SDL_MOUSEWHEEL:
            HandleWheel(event);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            HandleKey(event);
            return;
        default:
            return;
    }
}

void Input::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            Move(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        }
        return;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        Press(static_cast<float>(button.x), static_cast<float>(button.y));
    } else {
        // Release carries no position, so the pointer is first moved to where the button came up.
        Move(static_cast<float>(button.x), static_cast<float>(button.y));
        Release();
    }
}

void Input::HandleWheel(const SDL_Event& event) {
    const SDL_MouseWheelEvent& wheel = event.wheel;
    if (wheel.which == SDL_TOUCH_MOUSEID || wheel.y == 0) return;
    // SDL reports opposite signs for a flipped wheel, so a flipped -2 counts as 2 notches.
    const int notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    Scroll(static_cast<float>(notches));
}

void Input::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    // Halfway across a width of 800 gives 400. Until SetScreenSize() is called the size is 0 and
    // fingers land at (0, 0).
    const float x = finger.x * screenWidth;
    const float y = finger.y * screenHeight;
    if (event.type == SDL_FINGERDOWN) {
        if (fingerActive) return;
        fingerActive = true;
        activeTouch = finger.touchId;
        activeFinger = finger.fingerId;
        Press(x, y);
        return;
    }
    // Only the finger that began the press steers it. Once it lifts, another finger still touching
    // is not adopted; the next press needs a new finger-down event.
    if (!fingerActive || finger.touchId != activeTouch || finger.fingerId != activeFinger) return;
    Move(x, y);
    if (event.type == SDL_FINGERUP) {
        fingerActive = false;
        Release();
    }
}

void Input::HandleKey(const SDL_Event& event) {
    const SDL_KeyboardEvent& key = event.key;
    if (key.repeat) return;
    // The pointer rows need no Alt, so a released key finds the row it went down with even if Alt
    // changed meanwhile.
    const KeyBinding* row = FindKeyBinding(key.keysym.sym, (key.keysym.mod & KMOD_ALT) != 0);
    if (!row) return;
    Feed({event.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp, {}, row});
}

}  // namespace engine
