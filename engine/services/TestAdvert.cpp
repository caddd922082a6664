/*
 * Plays one full-screen test advert by handing the stage's shared screen a set of callbacks that
 * lead back to this object's events. Show either claims the screen and starts it, or reports a
 * failure through a delayed call, so the failure event never runs inside Show. The advert must be
 * owned by a shared_ptr, because both paths capture shared_from_this.
 */
#include "engine/services/TestAdvert.h"

#include <utility>

#include "engine/services/TestAdStage.h"
#include "engine/services/TestAdvertScreen.h"

namespace engine {
namespace {

const AdValue TEST_IMPRESSION{1000, "USD"};
const AdReward TEST_REWARD{"reward", 1};

}  // namespace

TestAdvert::TestAdvert(AdFormat format, std::string unitId, std::shared_ptr<TestAdStage> stage)
    : format_(format), unitId_(std::move(unitId)), stage_(std::move(stage)) {}

bool TestAdvert::CanShowAd() const {
    return !shown_ && !stage_->Showing();
}

void TestAdvert::Show(std::function<void(const AdReward&)> onUserEarnedReward) {
    if (shown_) return Fail("The ad has already been shown.");
    if (stage_->Showing()) return Fail("Another full-screen ad is already showing.");
    TestAdvertScreen* screen = stage_->Screen();
    if (!screen) return Fail("The ad could not be drawn.");
    // Set only once a screen exists, so an advert that could not be drawn may be tried again.
    shown_ = true;
    // The screen keeps the advert alive while it shows, as a network does.
    std::shared_ptr<TestAdvert> self = shared_from_this();
    TestAdvertScreen::Showing showing;
    showing.rewarded = format_ == AdFormat::Rewarded;
    showing.unitId = unitId_;
    showing.onImpression = [self] {
        if (self->onAdPaid) self->onAdPaid(TEST_IMPRESSION);
    };
    // For other formats the reward callback is dropped.
    if (showing.rewarded) {
        showing.onEarned = [reward = std::move(onUserEarnedReward)] {
            if (reward) reward(TEST_REWARD);
        };
    }
    showing.onClosed = [self] {
        if (self->onAdFullScreenContentClosed) self->onAdFullScreenContentClosed();
    };
    screen->Begin(std::move(showing), stage_->settings());
}

void TestAdvert::Fail(std::string message) {
    // The captured pointer keeps the advert alive until the event has run. Delayed calls freeze
    // while an advert covers the app, so the "already showing" failure arrives after that one
    // closes.
    TestAdStage::After(0, [self = shared_from_this(), error = AdError{std::move(message)}] {
        if (self->onAdFullScreenContentFailed) self->onAdFullScreenContentFailed(error);
    });
}

}  // namespace engine
