#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/KeyBindings.h"

union SDL_Event;

namespace engine {

/// A point on the screen in pixels, origin at the top left, y down.
struct PointerPos {
    float x = 0.0f;
    float y = 0.0f;

    bool operator==(const PointerPos&) const = default;
};

/// One thing fed to the input, as the platform, a script or a replay gives it.
struct InputEvent {
    enum class Kind { Press, Move, Release, KeyDown, KeyUp, Scroll };
    Kind kind = Kind::Move;
    PointerPos position;               ///< Press and Move, in screen pixels
    const KeyBinding* key = nullptr;   ///< KeyDown and KeyUp: a row of KeyBindings()
    float scroll = 0.0f;               ///< Scroll: wheel notches, away from the player positive

    bool operator==(const InputEvent&) const = default;
};

/// The primary pointer (mouse or first finger) and the keys, as a game reads them each frame.
/// Platform events, automation scripts and replays feed the same queue; BeginFrame() turns what was
/// queued into this frame's state. At most one press or release takes effect per frame and the rest
/// wait, in order, for later frames, so a press and release queued together still show as down on one
/// frame and up on the next. Keys become the same pointer presses a touch makes (see KeyAction), aimed
/// where the game says, or commands seen for one frame.
class Input {
public:
    /// Sees every event fed, before it takes effect (a recorder of the run's input).
    using Listener = std::function<void(const InputEvent&)>;

    /// Queues what `event` means.
    void Feed(const InputEvent& event);

    /// Queues the pointer going down at (x, y).
    void Press(float x, float y) { Feed({InputEvent::Kind::Press, {x, y}}); }

    /// Queues a move to (x, y), held or not.
    void Move(float x, float y) { Feed({InputEvent::Kind::Move, {x, y}}); }

    /// Queues the pointer going up where it is.
    void Release() { Feed({InputEvent::Kind::Release, {}}); }

    /// Queues a turn of the wheel by `notches` where the pointer is (away from the player positive).
    void Scroll(float notches) { Feed({InputEvent::Kind::Scroll, {}, nullptr, notches}); }

    /// Queues the key `name` (a KeyBindings() name) going down or up; false for a name it does not know.
    bool Key(std::string_view name, bool down);

    /// Where a pointer intent (PressRight or PressLeft) presses, in screen pixels; nullopt, the
    /// default, makes its keys do nothing, so they never touch whatever happens to be on screen.
    void SetKeyAim(KeyAction intent, std::optional<PointerPos> aim);

    /// True on the frame a command key (Back, FullScreen, FrameOverlay) went down.
    bool GetAction(KeyAction action) const { return actions[static_cast<int>(action)]; }

    void SetListener(Listener listener) { this->listener = std::move(listener); }

    /// Applies queued events to this frame's state. The main loop calls it once per frame, at input.
    void BeginFrame();

    /// True on the frame the pointer went down.
    bool GetPointerDown() const { return down; }

    /// True while the pointer is down, including the frame it went down.
    bool GetPointer() const { return held; }

    /// True on the frame the pointer went up.
    bool GetPointerUp() const { return up; }

    /// Wheel notches turned this frame (every turn queued before the frame's press or release).
    float GetScroll() const { return scrolled; }

    /// Last known pointer position, in screen pixels.
    PointerPos PointerPosition() const { return position; }

    /// Size in pixels that finger events, which SDL reports in 0..1, are scaled to. Set it when the
    /// window opens and whenever it changes size.
    void SetScreenSize(float width, float height);

    /// Queues what a mouse button, mouse motion, wheel, finger or key event means. Only the left button and
    /// the first finger down count; events SDL synthesises between mouse and touch are skipped so one
    /// touch never counts twice; a key held down is one press, whatever it repeats.
    void HandleSdlEvent(const SDL_Event& event);

private:
    using Actions = std::array<bool, KEY_ACTION_COUNT>;

    void Queue(const InputEvent& event) { queue.push_back(event); }
    void FeedKey(const KeyBinding& key, bool down);
    void HandleMouse(const SDL_Event& event);
    void HandleWheel(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);

    Listener listener;
    std::vector<InputEvent> queue;
    std::array<std::optional<PointerPos>, 2> keyAims;
    /// Pointer keys down now, by row; the pointer goes up when the last of them does.
    std::vector<const KeyBinding*> pointerKeysDown;
    Actions actions{};
    Actions pendingActions{};
    PointerPos position;
    bool down = false;
    bool held = false;
    bool up = false;
    float scrolled = 0.0f;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;
    bool fingerActive = false;
    std::int64_t activeTouch = 0;
    std::int64_t activeFinger = 0;
};

}  // namespace engine
