/*
 * Checks when adverts are loaded, shown, paid out and retried, using a fake network on which
 * nothing happens until the test says so. The controller asks the network for loads, which queue
 * up; Finish fills or fails the oldest of a format, and the returned advert is then closed, paid
 * or rewarded by hand. Fresh builds a new controller and network for each case, and Ready starts
 * them, so settings must be made between the two. Time is moved on in game seconds to test the
 * pacing and retry delays.
 */
#include "game/services/AdsController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/LogCapture.h"
#include "engine/services/FileRemoteConfig.h"
#include "engine/services/Services.h"
#include "game/services/SkylarkController.h"
#include "support/GameDataFixture.h"

namespace {

using engine::AdFormat;
using game::AdsController;

/// A loaded advert the test shows, pays, rewards and closes by hand.
class FakeAd final : public engine::FullScreenAd {
public:
    explicit FakeAd(AdFormat format) : format_(format) {}
    AdFormat format() const override { return format_; }
    // An advert can be shown once; after that the controller has to load another one.
    bool CanShowAd() const override { return !shown; }
    // Keeps the reward callback instead of running it, so that a test decides whether the viewer
    // earns anything.
    void Show(std::function<void(const engine::AdReward&)> onReward) override {
        shown = true;
        reward = std::move(onReward);
    }
    // Valid only after Show, which supplies the callback; calling an empty std::function throws.
    void Earn() { reward({"reward", 1}); }
    // Reports a paid impression, which is separate from the reward: an advert can be paid for
    // without being watched through.
    void Pay() { onAdPaid({1000, "USD"}); }
    void Close() { onAdFullScreenContentClosed(); }
    void FailToShow() { onAdFullScreenContentFailed({"busy"}); }

    bool shown = false;

private:
    AdFormat format_;
    std::function<void(const engine::AdReward&)> reward;
};

// Counts living banners through a pointer to the network's counter, so a test can tell a released
// banner from one merely replaced.
class FakeBanner final : public engine::BannerView {
public:
    explicit FakeBanner(int* alive) : alive_(alive) { ++*alive_; }
    ~FakeBanner() override { --*alive_; }
    void LoadAd(const engine::AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override { destroyed = true; }
    bool destroyed = false;

private:
    // Points into the FakeNetwork that made the banner, so that network must outlive it.
    int* alive_;
};

/// Loads wait until the test fills or fails them, oldest first.
class FakeNetwork final : public engine::AdsNetwork {
public:
    struct Load {
        AdFormat format;
        std::string unit;
        engine::AdLoadCallback callback;
    };

    // Holds the completion back; the network counts as ready only when the test calls ready.
    void Initialize(std::function<void()> done) override { ready = std::move(done); }
    void LoadAppOpen(const std::string& unit, engine::ScreenOrientation, const engine::AdRequest&,
                     engine::AdLoadCallback callback) override {
        loads.push_back({AdFormat::AppOpen, unit, std::move(callback)});
    }
    void LoadInterstitial(const std::string& unit, const engine::AdRequest&,
                          engine::AdLoadCallback callback) override {
        loads.push_back({AdFormat::Interstitial, unit, std::move(callback)});
    }
    void LoadRewarded(const std::string& unit, const engine::AdRequest&,
                      engine::AdLoadCallback callback) override {
        loads.push_back({AdFormat::Rewarded, unit, std::move(callback)});
    }
    std::unique_ptr<engine::BannerView> CreateBanner(const std::string&, engine::AdSize,
                                                     engine::AdPosition) override {
        auto view = std::make_unique<FakeBanner>(&bannersAlive);
        // The caller owns the view and this list keeps a bare pointer. The list's size counts the
        // banners ever made, and an entry must not be used once its banner has been released.
        banners.push_back(view.get());
        return view;
    }
    engine::AdSize AnchoredAdaptiveBannerSize(int width) const override { return {width, width / 6}; }

    /// Pending loads of `format`.
    int Pending(AdFormat format) const {
        int n = 0;
        for (const Load& l : loads)
            n += l.format == format;
        return n;
    }
    /// Ends the oldest load of `format`: filled (the advert) or failed (nullptr).
    std::shared_ptr<FakeAd> Finish(AdFormat format, bool fill) {
        // The list is in order of request, so the first match is the oldest load of the format.
        for (auto it = loads.begin(); it != loads.end(); ++it) {
            if (it->format != format) continue;
            // The load is moved out and erased before its callback runs, because the callback may
            // request another load at once. That adds to the same vector and could invalidate the
            // iterator.
            Load load = std::move(*it);
            loads.erase(it);
            lastUnit = load.unit;
            if (!fill) {
                // The error lives on the stack and is valid only during the callback.
                engine::AdError error{"No fill."};
                load.callback(nullptr, &error);
                return nullptr;
            }
            auto ad = std::make_shared<FakeAd>(format);
            load.callback(ad, nullptr);
            return ad;
        }
        // Reached only if no load matched; the test is marked as failed and the caller gets null.
        ADD_FAILURE() << "no load of that format";
        return nullptr;
    }

    std::function<void()> ready;
    std::vector<Load> loads;
    std::vector<FakeBanner*> banners;
    int bannersAlive = 0;
    // The unit of the load that was finished last, filled or failed, which shows the tier the
    // controller had asked for.
    std::string lastUnit;
};

class AdsControllerTest : public testsupport::GameDataFixture {
protected:
    void SetUp() override {
        GameDataFixture::SetUp();
        Fresh();
    }
    /// A new controller on a new network, for the next case of a table.
    void Fresh() {
        // The old controller goes before its network is replaced, and a frame passes in between,
        // because a banner it still holds writes to that network's counter when destroyed.
        for (engine::GameObject* old : made)
            engine::Destroy(old);
        made.clear();
        Frames(1);
        auto owned = std::make_unique<FakeNetwork>();
        // The engine's services own the network; this pointer is good until the next Fresh
        // replaces it.
        network = owned.get();
        engine.services().ads = std::move(owned);
        engine.services().remoteConfig = std::make_unique<engine::FileRemoteConfig>(std::nullopt);
        made.push_back(engine::GameObject::Create("AdsController"));
        // The controller is added after the network and remote config are in place. No frame runs
        // here, so a test can still change its fields before Ready.
        ads = made.back()->AddComponent<AdsController>();
    }
    /// Starts the controller and lets the network come up; every first load is pending.
    void Ready(const std::string& adsConfig = R"({"level":0,"time":45})") {
        // Kept in the same list as the controller, so Fresh removes both before the next case.
        made.push_back(engine::GameObject::Create("Skylark"));
        auto* skylark = made.back()->AddComponent<game::SkylarkController>();
        // The defaults have to be in place before the frames below start the component; an empty
        // string leaves it without any.
        if (!adsConfig.empty()) skylark->defaultParams = {{"AdsConfig", adsConfig}};
        Frames(2);
        // A failed ASSERT in this helper leaves only the helper, not the test that called it.
        ASSERT_TRUE(network->ready);
        network->ready();
    }
    /// Game seconds, at a frame's length each.
    void GameSeconds(double seconds) { Seconds(seconds); }

    std::vector<engine::GameObject*> made;
    FakeNetwork* network = nullptr;
    AdsController* ads = nullptr;
};

TEST_F(AdsControllerTest, NoLoadBeforeTheNetworkIsReadyThenOneOfEachFormat) {
    // Asking for readiness can itself trigger a load, so these calls also prove that none starts
    // too early.
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->IsRewardedReady());
    EXPECT_TRUE(network->loads.empty());
    Ready();
    for (AdFormat f : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded})
        EXPECT_EQ(network->Pending(f), 1);
    EXPECT_EQ(network->banners.size(), 1u);
    // Asking again while they load starts nothing more.
    EXPECT_FALSE(ads->IsInterstitialReady());
    EXPECT_FALSE(ads->IsRewardedReady());
    ads->RequestAppOpen();
    for (AdFormat f : {AdFormat::AppOpen, AdFormat::Interstitial, AdFormat::Rewarded})
        EXPECT_EQ(network->Pending(f), 1);
}

TEST_F(AdsControllerTest, InterstitialsWaitForTheRemoteTimeSinceTheLastOne) {
    // time = 45; the first interstitial of the app is due at once (the last is at -60 s).
    struct Case {
        double after;  ///< game seconds since the last interstitial
        bool shows;
    };
    // The times lie on both sides of the 45 s limit, with 44.5 and 45.5 half a second away from
    // it.
    const Case cases[] = {{30, false}, {44.5, false}, {45.5, true}, {50, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        Fresh();
        Ready();
        std::shared_ptr<FakeAd> first = network->Finish(AdFormat::Interstitial, true);
        ads->ShowInterstitial();
        ASSERT_TRUE(first->shown);
        first->Close();
        // Closing the first advert has already queued the next load, so it can be filled before
        // the waiting time begins.
        std::shared_ptr<FakeAd> second = network->Finish(AdFormat::Interstitial, true);
        GameSeconds(c.after);
        ads->ShowInterstitial();
        EXPECT_EQ(second->shown, c.shows);
    }
}

TEST_F(AdsControllerTest, NoAdsConfigSwitchesThePacingOffTheInAppDefaultStandsIn) {
    const std::string time45 = R"({"level":0,"time":45})";
    struct Case {
        const char* name;
        // In the file, AdsConfig is a string that holds JSON of its own, hence the escaped quotes
        // in the table.
        const char* remote;  ///< the fetched file; nullptr: the fetch fails
        std::string defaults;
        double pacing;
        int errors;  ///< lines naming AdsConfig
    };
    // A positive remote time wins, then a positive default, then DEFAULT_INTERSTITIAL_TIME. A
    // wrong type in another field does not spoil a good time: level "x" with time 50 still paces
    // at 50 s.
    const Case cases[] = {
        {"the in-app default", nullptr, time45, 45, 0},
        {"a remote time", R"({"AdsConfig": "{\"level\":0,\"time\":50}"})", time45, 50, 0},
        {"a remote record without time", R"({"AdsConfig": "{\"level\":3}"})", time45, 45, 1},
        {"a remote time of 0", R"({"AdsConfig": "{\"time\":0}"})", time45, 45, 1},
        {"a negative remote time", R"({"AdsConfig": "{\"time\":-5}"})", time45, 45, 1},
        {"a remote level of another type", R"({"AdsConfig": "{\"level\":\"x\",\"time\":50}"})", time45, 50, 0},
        {"another key of another type", R"({"Other": 5, "AdsConfig": "{\"time\":50}"})", time45, 50, 0},
        {"no config at all", nullptr, "", AdsController::DEFAULT_INTERSTITIAL_TIME, 1},
        {"a default of 0 too", R"({"AdsConfig": "{\"time\":0}"})", R"({"time":0})",
         AdsController::DEFAULT_INTERSTITIAL_TIME, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        std::optional<std::filesystem::path> file;
        if (c.remote) {
            file = data.Path() / "remote.json";
            // The temporary stream closes at the end of this statement, so the text is on disk
            // before the config is given the path.
            std::ofstream(*file) << c.remote;
        }
        engine.services().remoteConfig = std::make_unique<engine::FileRemoteConfig>(file);
        // Capturing starts before Ready, so errors logged while the config is being read are
        // counted too.
        engine::LogCapture log;
        Ready(c.defaults);
        Frames(3);
        std::shared_ptr<FakeAd> first = network->Finish(AdFormat::Interstitial, true);
        ads->ShowInterstitial();
        ASSERT_TRUE(first->shown);
        first->Close();
        std::shared_ptr<FakeAd> second = network->Finish(AdFormat::Interstitial, true);
        // For a pacing of 45 s the refusals are tested at 44 s and the success at 45.5 s.
        GameSeconds(c.pacing - 1);
        ads->ShowInterstitial();
        // Asking twice checks that a refused request does not let the next one through.
        ads->ShowInterstitial();
        EXPECT_FALSE(second->shown);
        GameSeconds(1.5);
        ads->ShowInterstitial();
        EXPECT_TRUE(second->shown);
        int errors = 0;
        for (const std::string& e : log.Errors())
            errors += e.find("AdsConfig") != std::string::npos;
        // Several shows were requested by now, so an expected 1 also means the complaint is not
        // repeated for each of them.
        EXPECT_EQ(errors, c.errors);
    }
}

TEST_F(AdsControllerTest, OnlyAWatchedThroughRewardedAdvertPays) {
    struct Case {
        const char* name;
        bool earn;
        bool pay;
        bool failToShow;
        bool completes;
        bool skips;
    };
    // Only earning completes: the second case is paid but not earned and still counts as skipped,
    // and a failure to show ends as a skip too.
    const Case cases[] = {
        {"watched through", true, true, false, true, false},
        {"closed early, impression paid", false, true, false, false, true},
        {"skipped at once", false, false, false, false, true},
        {"failed to show", false, false, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Ready();
        std::shared_ptr<FakeAd> ad = network->Finish(AdFormat::Rewarded, true);
        int completed = 0, skipped = 0;
        ads->ShowRewarded([&] { ++completed; }, [&] { ++skipped; });
        ASSERT_TRUE(ad->shown);
        // The payment is reported before the reward, so a completion tied to the payment would
        // show up in the case that never earns.
        if (c.pay) ad->Pay();
        if (c.earn) ad->Earn();
        if (c.failToShow) {
            ad->FailToShow();
        } else {
            ad->Close();
        }
        EXPECT_EQ(completed, 0) << "the completion waits 0.1 s";
        // Twice the completion's delay, so a callback that is going to run has done so.
        Seconds(0.2);
        EXPECT_EQ(completed, c.completes ? 1 : 0);
        EXPECT_EQ(skipped, c.skips ? 1 : 0);
        EXPECT_EQ(network->Pending(AdFormat::Rewarded), 1) << "the next one loads at once";
        // A watched-through advert restarts the interstitial cool-down.
        EXPECT_EQ(ads->timeShowInter > 0, c.completes);
    }
}

TEST_F(AdsControllerTest, ATapWithNoRewardedAdvertIsDroppedAndOnlyTheSecondTapsCallbackRuns) {
    Ready();
    int first = 0, second = 0;
    // The load is still pending, so the call returns false, and this callback must not be kept for
    // the advert that arrives later.
    EXPECT_FALSE(ads->ShowRewarded([&] { ++first; }, nullptr)) << "none shown: the caller's choice comes back";
    std::shared_ptr<FakeAd> ad = network->Finish(AdFormat::Rewarded, true);
    EXPECT_TRUE(ads->ShowRewarded([&] { ++second; }, nullptr));
    ASSERT_TRUE(ad->shown);
    ad->Earn();
    ad->Close();
    Seconds(0.2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(AdsControllerTest, FailedLoadsFallThroughTheWaterfallThenRetryAfterTheirDelay) {
    // The settings come before Ready, because the first loads are requested there and must already
    // use the high units.
    ads->isNewLoadingSystem = true;
    ads->isTestAds = false;
    ads->highInterstitialId = "inter-high";
    ads->mediumInterstitialId = "inter-medium";
    ads->lowInterstitialId = "inter-low";
    ads->highRewardedId = "rewarded-high";
    ads->mediumRewardedId = "rewarded-medium";
    ads->lowRewardedId = "rewarded-low";
    Ready();
    struct Case {
        AdFormat format;
        std::vector<std::string> units;
    };
    const Case cases[] = {
        {AdFormat::Interstitial, {"inter-high", "inter-medium", "inter-low"}},
        {AdFormat::Rewarded, {"rewarded-high", "rewarded-medium", "rewarded-low"}},
    };
    for (const Case& c : cases) {
        // Each failure must queue the next tier at once: high fails, medium is pending; medium
        // fails, low is pending.
        for (const std::string& unit : c.units) {
            ASSERT_EQ(network->Pending(c.format), 1);
            network->Finish(c.format, false);
            EXPECT_EQ(network->lastUnit, unit);
        }
        // After the lowest tier fails nothing is pending, and the controller has to wait before
        // trying again.
        EXPECT_EQ(network->Pending(c.format), 0);
    }
    // Half a second short of the 15 s delay; the further second below takes the total to 15.5 s.
    Seconds(14.5);
    EXPECT_FALSE(ads->IsInterstitialReady()) << "a readiness check does not jump the wait";
    EXPECT_EQ(network->Pending(AdFormat::Interstitial), 0);
    Seconds(1);
    for (const Case& c : cases) {
        ASSERT_EQ(network->Pending(c.format), 1);
        network->Finish(c.format, true);
        EXPECT_EQ(network->lastUnit, c.units[0]) << "the retry starts again from the top";
    }
}

TEST_F(AdsControllerTest, AFailedBannerIsReleasedBeforeTheRetryMakesTheNextOne) {
    Ready();
    ASSERT_EQ(network->banners.size(), 1u);
    network->banners[0]->onBannerAdLoadFailed({"No fill."});
    // The failed banner must be gone at once, not only when the retry replaces it.
    EXPECT_EQ(network->bannersAlive, 0);
    Seconds(15.5);
    // Two banners were made in all but only one is alive; the first entry now refers to a released
    // banner, so only the second is used from here on.
    ASSERT_EQ(network->banners.size(), 2u);
    EXPECT_EQ(network->bannersAlive, 1);
    network->banners[1]->onBannerAdLoaded();
    EXPECT_TRUE(ads->isBannerShown);
}

TEST_F(AdsControllerTest, AReturnSoonAfterAnInterstitialShowsNoAppOpenAdvert) {
    struct Case {
        double awayAfter;  ///< game seconds after the interstitial
        bool shows;
    };
    // One return falls inside the quiet time after an interstitial and one outside it.
    const Case cases[] = {{10, false}, {31, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awayAfter);
        Fresh();
        Ready();
        std::shared_ptr<FakeAd> appOpen = network->Finish(AdFormat::AppOpen, true);
        std::shared_ptr<FakeAd> inter = network->Finish(AdFormat::Interstitial, true);
        ads->ShowInterstitial();
        // Showing a full-screen advert pauses the app on its own, so this pause and resume comes
        // before the advert is closed.
        engine.SetApplicationPaused(true);
        engine.SetApplicationPaused(false);
        EXPECT_FALSE(appOpen->shown) << "the advert's own pause is no return to the app";
        inter->Close();
        GameSeconds(c.awayAfter);
        engine.SetApplicationPaused(true);
        engine.SetApplicationPaused(false);
        EXPECT_EQ(appOpen->shown, c.shows);
        // The refused return uses up the hold: a second return right after it shows the advert
        // although no more game time has passed.
        if (!c.shows) {
            engine.SetApplicationPaused(true);
            engine.SetApplicationPaused(false);
            EXPECT_TRUE(appOpen->shown) << "the next return shows it";
        }
    }
}

}  // namespace
