#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/Random.h"

namespace engine {

class GameObject;
class TestAdvertScreen;

/// How the desktop's test adverts behave (the app's --ads, --ad-seconds, --ad-latency).
struct TestAdSettings {
    enum class Mode {
        Interactive,  ///< the player closes or skips each advert
        Complete,     ///< each advert runs to its end and closes by itself
        Skip,         ///< each advert is closed as soon as it shows
        NoFill,       ///< every load fails
    };
    Mode mode = Mode::Complete;
    /// Seconds a test advert runs; a rewarded one pays when they are over.
    float seconds = 5;
    /// Mean seconds a load (or the start-up) takes; each draw lies between half and one
    /// and a half of it.
    float latency = 1;
    /// Chance that a load fills, outside NoFill.
    float fillRate = 0.9f;
    /// Seed of the network's own draws, so a run replays the same way without moving the
    /// game's random source.
    std::uint32_t seed = Random::DEFAULT_SEED;
    /// The full-screen advert's template; its root is the overlay, with the children
    /// "closeBtn", "skipBtn", "countdownTxt", "rewardedNote" and "unitTxt".
    std::string advertTemplate = "UI/TestAdvert";
    /// The banner's template: a canvas holding the band "testBanner" at the bottom.
    std::string bannerTemplate = "UI/TestBanner";
};

/// What the desktop's test adverts share: the settings, the seeded draws of latency and
/// fill, and the one overlay that every full-screen advert shows in. The overlay and the
/// banner live among the objects that survive scene loads.
class TestAdStage {
public:
    explicit TestAdStage(TestAdSettings settings);

    const TestAdSettings& settings() const { return settings_; }

    /// Seconds the next load takes.
    float DrawLatency();
    /// Whether the next load fills.
    bool DrawFill();
    /// Runs `fn` after `seconds` of real time, on the main thread; never inside the call
    /// that asks for it. Frozen while an advert covers the app.
    static void After(float seconds, std::function<void()> fn);

    /// The overlay's screen, made (inactive) on first use; nullptr after one error line
    /// when its template cannot be read.
    TestAdvertScreen* Screen();
    /// True while a full-screen advert is on screen.
    bool Showing();
    /// A new copy of the banner template, or nullptr after one error line.
    GameObject* MakeBanner();

private:
    TestAdSettings settings_;
    Random random_;
    Ref<TestAdvertScreen> screen_;
};

}  // namespace engine
