#include "engine/platform/Input.h"

#include <SDL_events.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>

namespace engine {

void Input::Press(float x, float y) {
    queue.push_back({EventKind::Press, {x, y}});
}

void Input::Move(float x, float y) {
    queue.push_back({EventKind::Move, {x, y}});
}

void Input::Release() {
    queue.push_back({EventKind::Release, {}});
}

void Input::BeginFrame() {
    down = false;
    up = false;
    bool changed = false;
    std::size_t applied = 0;
    for (; applied < queue.size(); ++applied) {
        const Event& event = queue[applied];
        if (event.kind == EventKind::Move) {
            position = event.position;
            continue;
        }
        const bool pressing = event.kind == EventKind::Press;
        if (pressing == held) {
            // A second press while down only moves the pointer; a release while up means nothing.
            if (pressing) position = event.position;
            continue;
        }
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
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            HandleFinger(event);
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
        Move(static_cast<float>(button.x), static_cast<float>(button.y));
        Release();
    }
}

void Input::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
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
    if (!fingerActive || finger.touchId != activeTouch || finger.fingerId != activeFinger) return;
    Move(x, y);
    if (event.type == SDL_FINGERUP) {
        fingerActive = false;
        Release();
    }
}

}  // namespace engine
