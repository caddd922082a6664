/*
 * Plays adverts through the desktop network inside a test engine and counts what their listeners
 * hear. Each case goes through `LoadAndShow`, which builds a fresh network, waits out the load,
 * hooks counters into `Heard` and shows the advert; `Press` then acts as the player, on the
 * overlay or with the back key. An advert on show has to keep the engine suspended until it
 * closes, so one left open must be closed before the next case starts.
 */
#include "engine/services/DesktopAdsNetwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/EngineComponents.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "support/TempFolder.h"

namespace {

using engine::AdFormat;
using Mode = engine::TestAdSettings::Mode;

class DesktopAdsNetworkTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        // The tests bring their own overlay; `Press` finds its buttons by these object names, so
        // the two have to match.
        content.Write("UI/TestAdvert.json", R"({"name": "testAdvert", "children": [
            {"name": "closeBtn", "components": [{"type": "Button"}]},
            {"name": "skipBtn", "components": [{"type": "Button"}]},
            {"name": "countdownTxt", "components": [{"type": "Text"}]}]})");
        engine.resources().SetRoot(content.Path());
    }
    /// What one advert did, as its listeners heard it.
    struct Heard {
        bool loaded = false;
        std::string error;
        int paid = 0;
        int earned = 0;
        int closed = 0;
    };
    /// Loads one advert of `format` on a network in `mode` (2 s adverts, 1 s loads) and
    /// shows it as soon as it is there.
    std::shared_ptr<engine::FullScreenAd> LoadAndShow(Mode mode, AdFormat format, Heard& heard) {
        engine::TestAdSettings settings;
        settings.mode = mode;
        settings.seconds = 2;
        // With the rate at 1, a load that brings no advert can only be due to the mode, as in the
        // `NoFill` test.
        settings.fillRate = 1;
        network = std::make_unique<engine::DesktopAdsNetwork>(settings);
        network->Initialize({});
        std::shared_ptr<engine::FullScreenAd> shown;
        // Writes to the local `shown` by reference, so the load has to report before this function
        // returns; the 1.55 s of waiting below gives it that time.
        auto loaded = [&](std::shared_ptr<engine::FullScreenAd> ad, const engine::AdError* error) {
            heard.loaded = ad != nullptr;
            if (error) heard.error = error->message;
            shown = std::move(ad);
        };
        if (format == AdFormat::Rewarded) {
            network->LoadRewarded("unit", {}, loaded);
        } else {
            network->LoadInterstitial("unit", {}, loaded);
        }
        Seconds(0.45);
        EXPECT_FALSE(heard.loaded || !heard.error.empty()) << "a load takes at least half the latency";
        Seconds(1.1);
        if (!shown) return nullptr;
        // Hooked up before `Show`, so nothing raised while showing is missed. The handlers refer
        // to `heard`, which must outlive the advert's events.
        shown->onAdPaid = [&](const engine::AdValue&) { ++heard.paid; };
        shown->onAdFullScreenContentClosed = [&] { ++heard.closed; };
        shown->Show([&](const engine::AdReward&) { ++heard.earned; });
        return shown;
    }
    void Press(const char* name) {
        if (std::string_view(name) == "Back") {
            engine::Engine::Get().input().Key("Escape", true);
            engine::Engine::Get().input().Key("Escape", false);
            return;
        }
        // Each case's network made its own overlay; the newest is last.
        const engine::Scene& kept = engine::Engine::Get().scenes().dontDestroyOnLoadScene();
        engine::GameObject* button = kept.GetRoot(kept.rootCount() - 1)->FindDeep(name);
        // A failure here ends only `Press`, not the calling test, but it keeps a null button from
        // being dereferenced.
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->Press();
    }

    tiptoe_test::TempFolder content;
    std::unique_ptr<engine::DesktopAdsNetwork> network;
};

TEST_F(DesktopAdsNetworkTest, EachModeEndsTheAdvertItsWayAndOnlyARewardedOneWatchedThroughPays) {
    struct Case {
        const char* name;
        Mode mode;
        AdFormat format;
        const char* press;  ///< pressed after 1 s, if any
        int earned;
        // Counted from `Show`: 1 s, the press if any, then 2 s more. The advert lasts 2 s, so a
        // press comes halfway through and the rewarded cases with one earn 0, while the one left
        // open has earned its 1 by the check and still waits for its close button.
        bool closedBy3s;
    };
    const Case cases[] = {
        {"complete rewarded", Mode::Complete, AdFormat::Rewarded, nullptr, 1, true},
        {"complete interstitial", Mode::Complete, AdFormat::Interstitial, nullptr, 0, true},
        {"skipped rewarded", Mode::Skip, AdFormat::Rewarded, nullptr, 0, true},
        {"rewarded left open", Mode::Interactive, AdFormat::Rewarded, nullptr, 1, false},
        {"rewarded skipped by the player", Mode::Interactive, AdFormat::Rewarded, "skipBtn", 0, true},
        {"interstitial closed by the player", Mode::Interactive, AdFormat::Interstitial, "closeBtn", 0, true},
        {"rewarded left by the back key", Mode::Interactive, AdFormat::Rewarded, "Back", 0, true},
        {"interstitial left by the back key", Mode::Interactive, AdFormat::Interstitial, "Back", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Heard heard;
        std::shared_ptr<engine::FullScreenAd> ad = LoadAndShow(c.mode, c.format, heard);
        ASSERT_TRUE(ad);
        EXPECT_FALSE(ad->CanShowAd()) << "shown once";
        EXPECT_TRUE(engine.suspended());
        Seconds(1);
        if (c.press) Press(c.press);
        Seconds(2);
        EXPECT_EQ(heard.paid, 1) << "every impression pays its revenue";
        EXPECT_EQ(heard.earned, c.earned);
        EXPECT_EQ(heard.closed, c.closedBy3s ? 1 : 0);
        EXPECT_EQ(engine.suspended(), !c.closedBy3s);
        // Without this press the engine would still be suspended when the next case checks that
        // its own advert suspends it, and that check would prove nothing.
        if (!c.closedBy3s) {
            Press("closeBtn");
            EXPECT_FALSE(engine.suspended());
        }
        network.reset();
    }
}

TEST_F(DesktopAdsNetworkTest, WithNoFillEveryLoadFailsAfterItsLatency) {
    Heard heard;
    EXPECT_FALSE(LoadAndShow(Mode::NoFill, AdFormat::Interstitial, heard));
    EXPECT_EQ(heard.error, "No fill.");
}

}  // namespace
