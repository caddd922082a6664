/*
 * Feeds pointer, wheel, touch and key input to an Input and checks what a game would read on each
 * frame. Events go in either through direct calls such as Press and Release or as SDL events built
 * by the helpers here; they wait in order until BeginFrame, which Frame calls before reading the
 * pointer state. At most one press or release takes effect per frame, and what was fed after a
 * deferred one waits with it. Position, scroll and commands therefore have to be read after the
 * Frame call they belong to.
 */
#include "engine/platform/Input.h"

#include <SDL_events.h>
#include <SDL_mouse.h>
#include <SDL_touch.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// One frame's view of the pointer, as a compact string: "D" down, "H" held, "U" up, "-" nothing.
std::string Frame(Input& input) {
    // Each call consumes a frame, so calling it twice to look at the same state gives two
    // different answers. A press frame reads "DH" because the pointer is already held when it goes
    // down, while a release frame reads "U" alone.
    input.BeginFrame();
    std::string state;
    if (input.GetPointerDown()) state += 'D';
    if (input.GetPointer()) state += 'H';
    if (input.GetPointerUp()) state += 'U';
    return state.empty() ? "-" : state;
}

std::vector<std::string> Frames(Input& input, int count) {
    std::vector<std::string> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i)
        frames.push_back(Frame(input));
    return frames;
}

using FrameList = std::vector<std::string>;

TEST(Input, PressHoldRelease) {
    Input input;
    EXPECT_EQ(Frame(input), "-");
    input.Press(10, 20);
    EXPECT_EQ(Frame(input), "DH");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{10, 20}));
    EXPECT_EQ(Frame(input), "H");
    input.Release();
    EXPECT_EQ(Frames(input, 2), (FrameList{"U", "-"}));
}

TEST(Input, QueuedTransitionsSpreadOverFramesInOrder) {
    struct Case {
        const char* name;
        bool startHeld;
        std::vector<char> events;  // 'p' press, 'r' release
        FrameList frames;
    };
    for (const Case& c : {
             // The press and the release arrive together but come out one per frame, so a tap
             // shorter than a frame is still seen as "DH" and then "U". Transitions that change
             // nothing, such as a release while up or a second press while held, take no frame:
             // press, press, release gives the same frames as a plain tap.
             Case{"tap in one frame", false, {'p', 'r'}, {"DH", "U", "-", "-"}},
             Case{"two taps in one frame", false, {'p', 'r', 'p', 'r'}, {"DH", "U", "DH", "U"}},
             Case{"release and press again while held", true, {'r', 'p'}, {"U", "DH", "H", "H"}},
             Case{"release while up", false, {'r'}, {"-", "-", "-", "-"}},
             Case{"second press while held", false, {'p', 'p', 'r'}, {"DH", "U", "-", "-"}},
         }) {
        SCOPED_TRACE(c.name);
        Input input;
        if (c.startHeld) {
            input.Press(0, 0);
            // Uses up the frame of the first press, so the expected list starts with the pointer
            // already held and has no "DH" for it.
            input.BeginFrame();
        }
        for (char event : c.events) {
            if (event == 'p') {
                input.Press(1, 1);
            } else {
                input.Release();
            }
        }
        EXPECT_EQ(Frames(input, 4), c.frames);
    }
}

TEST(Input, MovesUpdatePositionWithoutTransitionsAndWaitBehindADeferredOne) {
    Input input;
    input.Move(5, 5);
    EXPECT_EQ(Frame(input), "-");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{5, 5}));

    input.Press(10, 10);
    // A move fed after the press but before the frame still counts on that frame: the pointer goes
    // down at 12,14 and not at 10,10.
    input.Move(12, 14);
    EXPECT_EQ(Frame(input), "DH");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{12, 14}));

    input.Move(20, 30);
    EXPECT_EQ(Frame(input), "H");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{20, 30}));

    // The release takes the next frame, so the press and the move behind it are held back. The
    // pointer must stay at 20,30 during "U"; taking the move early would put the release at a
    // place the pointer only reached afterwards.
    input.Release();
    input.Press(100, 100);
    input.Move(110, 120);
    EXPECT_EQ(Frame(input), "U");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{20, 30}));
    EXPECT_EQ(Frame(input), "DH");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{110, 120}));
}

// The default `which` of 0 stands for a real mouse. SDL_TOUCH_MOUSEID there marks a mouse event
// that SDL made up from a touch.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    event.button.which = which;
    return event;
}

// Coordinates are fractions of the window, from 0 to 1, as SDL reports touches. The default touch
// id is an ordinary device, unlike SDL_MOUSE_TOUCHID, which marks a touch that SDL made up from
// the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = touch;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(Input, LeftMouseButtonDrivesThePointer) {
    Input input;
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));
    // Neither event may move or press the pointer. The touch behind a synthetic mouse event also
    // arrives as a finger event, so taking both would count one touch twice.
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40, SDL_TOUCH_MOUSEID));
    EXPECT_EQ(Frame(input), "-");

    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 30, 40));
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 35;
    motion.motion.y = 45;
    input.HandleSdlEvent(motion);
    EXPECT_EQ(Frame(input), "DH");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{35, 45}));

    // The release carries its own position, and the pointer moves there without a motion event.
    input.HandleSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 50, 60));
    EXPECT_EQ(Frame(input), "U");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{50, 60}));
}

TEST(Input, WheelNotchesCountOnTheirFrameAndWaitBehindADeferredTransition) {
    Input input;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 2;
    input.HandleSdlEvent(wheel);
    // A flipped wheel reports the opposite sign, so this notch counts as -1 and the frame's total
    // is 2 - 1 = 1. The synthetic event further down keeps the same values and would bring the
    // total to 0 if it were counted.
    wheel.wheel.y = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;  // the system turns the wheel round: so do we
    input.HandleSdlEvent(wheel);
    wheel.wheel.which = SDL_TOUCH_MOUSEID;  // a touchpad's synthetic wheel from a touch
    input.HandleSdlEvent(wheel);
    EXPECT_EQ(Frame(input), "-");
    EXPECT_FLOAT_EQ(input.GetScroll(), 1);
    EXPECT_EQ(Frame(input), "-");
    EXPECT_FLOAT_EQ(input.GetScroll(), 0) << "a turn lasts one frame";

    input.Press(1, 1);
    input.Release();
    // The press takes the first frame and the release is deferred, so the scroll behind it must
    // wait for the second frame as well.
    input.Scroll(-3);
    EXPECT_EQ(Frame(input), "DH");
    EXPECT_FLOAT_EQ(input.GetScroll(), 0) << "queued after the release, it comes with it";
    EXPECT_EQ(Frame(input), "U");
    EXPECT_FLOAT_EQ(input.GetScroll(), -3);
}

TEST(Input, FirstFingerDrivesThePointerInScreenPixels) {
    Input input;
    // Finger positions are scaled by this size: 0.5 of 540 is 270 and 0.25 of 960 is 240. The far
    // edge maps to the size itself, so 1.0 gives x = 540.
    input.SetScreenSize(540, 960);
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f, SDL_MOUSE_TOUCHID));
    EXPECT_EQ(Frame(input), "-");

    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    // Finger 7 is already down and owns the pointer, so finger 8 is ignored until 7 lifts. Its
    // motion and its release below must neither move the pointer nor end the hold.
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    EXPECT_EQ(Frame(input), "DH");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{270, 240}));

    input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    input.HandleSdlEvent(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    input.HandleSdlEvent(Finger(SDL_FINGERMOTION, 7, 1.0f, 0.5f));
    EXPECT_EQ(Frame(input), "H");
    EXPECT_EQ(input.PointerPosition(), (PointerPos{540, 480}));

    input.HandleSdlEvent(Finger(SDL_FINGERUP, 7, 1.0f, 0.5f));
    EXPECT_EQ(Frame(input), "U");

    // With finger 7 gone, the next finger to go down takes over, even one that was ignored before.
    input.HandleSdlEvent(Finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f));
    EXPECT_EQ(Frame(input), "DH");
}

/// A key going down or up as the window reports it.
struct KeyStroke {
    SDL_Keycode key;
    bool down;
    // Modifiers held during the stroke; Alt is what turns Enter into a command.
    Uint16 mod = KMOD_NONE;
    // Set for the extra key-down events sent while a key stays held, which must not count as new
    // presses.
    bool repeat = false;
};

SDL_Event KeyEvent(const KeyStroke& stroke) {
    SDL_Event event{};
    event.type = stroke.down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.keysym.sym = stroke.key;
    event.key.keysym.mod = stroke.mod;
    event.key.repeat = stroke.repeat ? 1 : 0;
    return event;
}

// Where the left and right key actions put the pointer. The two points differ only in x, so the
// final position tells which action fired.
constexpr PointerPos LEFT_AIM{100, 800};
constexpr PointerPos RIGHT_AIM{440, 800};

/// A frame's commands as a string: "B" back, "F" full screen, "O" frame overlay.
std::string Commands(const Input& input) {
    // Reads the current frame without starting a new one, so it has to follow Frame. A command
    // lasts one frame: Escape held over two frames gives "B" and then an empty string.
    std::string commands;
    if (input.GetAction(KeyAction::Back)) commands += 'B';
    if (input.GetAction(KeyAction::FullScreen)) commands += 'F';
    if (input.GetAction(KeyAction::FrameOverlay)) commands += 'O';
    return commands;
}

// The key table on the input feed: each case strokes keys (one stroke list per frame) and reads the
// pointer and the commands each frame, as the game does.
TEST(Input, KeysBecomeTouchesAtTheirAimsOrCommands) {
    struct Case {
        const char* name;
        std::vector<std::vector<KeyStroke>> strokes;  ///< fed before each frame
        FrameList frames;
        std::vector<std::string> commands;
        PointerPos position;  ///< where the pointer is after the last frame
        // When false, no aims are set, and keys that need one must leave the pointer alone.
        bool aimed = true;
    };
    // A key press becomes an ordinary pointer press at its aim, so it follows the same
    // one-transition-per-frame rule: Space down and up together reads "DH", "U". Two keys for the
    // same side share one hold, which ends when the last is let go. Cases that never press the
    // pointer expect the default position.
    const std::vector<Case> cases = {
        {"Space taps right of the cat", {{{SDLK_SPACE, true}, {SDLK_SPACE, false}}}, {"DH", "U", "-"},
         {"", "", ""}, RIGHT_AIM},
        {"Up taps right", {{{SDLK_UP, true}}, {{SDLK_UP, false}}}, {"DH", "U", "-"}, {"", "", ""}, RIGHT_AIM},
        {"Right held holds right", {{{SDLK_RIGHT, true}}, {}, {{SDLK_RIGHT, false}}}, {"DH", "H", "U"},
         {"", "", ""}, RIGHT_AIM},
        {"Left held sits left of the cat", {{{SDLK_LEFT, true}}, {}, {}, {{SDLK_LEFT, false}}},
         {"DH", "H", "H", "U"}, {"", "", "", ""}, LEFT_AIM},
        {"Down held sits", {{{SDLK_DOWN, true}}, {{SDLK_DOWN, false}}}, {"DH", "U"}, {"", ""}, LEFT_AIM},
        {"a held key repeating is one press", {{{SDLK_LEFT, true}}, {{SDLK_LEFT, true, KMOD_NONE, true}}, {}},
         {"DH", "H", "H"}, {"", "", ""}, LEFT_AIM},
        {"Alt does not stop a jump", {{{SDLK_SPACE, true, KMOD_LALT}, {SDLK_SPACE, false}}}, {"DH", "U"},
         {"", ""}, RIGHT_AIM},
        {"two jump keys let go with the last", {{{SDLK_SPACE, true}, {SDLK_UP, true}}, {{SDLK_SPACE, false}},
                                                 {{SDLK_UP, false}}},
         {"DH", "H", "U"}, {"", "", ""}, RIGHT_AIM},
        {"without aims the jump and sit keys do nothing", {{{SDLK_SPACE, true}, {SDLK_LEFT, true}}, {}},
         {"-", "-"}, {"", ""}, {}, false},
        {"Escape is back for one frame", {{{SDLK_ESCAPE, true}}, {}, {{SDLK_ESCAPE, false}}}, {"-", "-", "-"},
         {"B", "", ""}, {}},
        {"a phone's back button is back", {{{SDLK_AC_BACK, true}}}, {"-"}, {"B"}, {}},
        {"F11 toggles full screen", {{{SDLK_F11, true}, {SDLK_F11, false}}}, {"-", "-"}, {"F", ""}, {}},
        {"Alt+Enter toggles full screen", {{{SDLK_RETURN, true, KMOD_RALT}}}, {"-"}, {"F"}, {}},
        {"Enter alone does nothing", {{{SDLK_RETURN, true}}}, {"-"}, {""}, {}},
        {"F3 toggles the frame overlay", {{{SDLK_F3, true}}}, {"-"}, {"O"}, {}},
        {"back during a held sit keeps the sit", {{{SDLK_LEFT, true}}, {{SDLK_ESCAPE, true}}, {}},
         {"DH", "H", "H"}, {"", "B", ""}, LEFT_AIM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Input input;
        if (c.aimed) {
            input.SetKeyAim(KeyAction::PressLeft, LEFT_AIM);
            input.SetKeyAim(KeyAction::PressRight, RIGHT_AIM);
        }
        FrameList frames;
        std::vector<std::string> commands;
        // The expected frames set the length of the run. A case may list fewer stroke lists than
        // frames, and the remaining frames then run without new input.
        for (size_t i = 0; i < c.frames.size(); ++i) {
            if (i < c.strokes.size()) {
                for (const KeyStroke& stroke : c.strokes[i]) input.HandleSdlEvent(KeyEvent(stroke));
            }
            frames.push_back(Frame(input));
            commands.push_back(Commands(input));
        }
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(commands, c.commands);
        EXPECT_EQ(input.PointerPosition(), c.position);
    }
}

TEST(Input, KeysByNameAndTheListenerSeeEveryFeed) {
    Input input;
    std::vector<InputEvent> heard;
    // The lambda holds a reference to `heard`, so the input must not be fed once that vector is
    // gone.
    input.SetListener([&heard](const InputEvent& event) { heard.push_back(event); });
    input.SetKeyAim(KeyAction::PressRight, RIGHT_AIM);
    // A name without a binding returns false and, as the list of heard events shows, is not passed
    // on to the listener.
    EXPECT_FALSE(input.Key("Tab", true));
    EXPECT_TRUE(input.Key("Space", true));
    EXPECT_TRUE(input.Key("Space", false));
    input.Press(5, 6);
    // Space down, Space up and the direct press make three transitions, hence three frames.
    EXPECT_EQ(Frames(input, 3), (FrameList{"DH", "U", "DH"}));
    // The listener hears what was fed, not the presses keys turn into.
    const KeyBinding* space = FindKeyBinding("Space");
    EXPECT_EQ(heard, (std::vector<InputEvent>{{InputEvent::Kind::KeyDown, {}, space},
                                              {InputEvent::Kind::KeyUp, {}, space},
                                              {InputEvent::Kind::Press, {5, 6}}}));
}

}  // namespace
}  // namespace engine
