/*
 * Drives the rating prompt inside the live "Gameplay" scene: when start-up offers it, what
 * declining or rating leaves in the player's record, and what a tapped star does. Offered stages
 * one offer by setting the player's level and the finished-level flag before calling ShowRate,
 * while the other tests open the popup directly. A replacement UrlOpener records the store address
 * instead of opening it, so that rating can be checked by its effect.
 */
#include "game/ui/panels/RateUsPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "engine/services/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/DataManager.h"

namespace {

/// Keeps the addresses the game asks to open.
struct OpenedUrls : engine::UrlOpener {
    void Open(std::string_view url) override { urls.emplace_back(url); }
    std::vector<std::string> urls;
};

class RateUsPopupTest : public testsupport::PanelFixture {
protected:
    game::RateUsPopup* Popup() { return Ui()->rateUsPopup.Get(); }
    const game::PlayerData& Record() { return game::DataManager::Instance()->Record(); }
    /// Start-up's offer after a finished level, with `completed` levels done.
    bool Offered(int completed) {
        // A popup left open by the previous call would make IsShowing report an offer that this
        // call never made, so it is hidden first.
        Popup()->gameObject()->SetActive(false);
        // The player stands one level past those completed: 5 done means level 6 is next.
        game::DataManager::Instance()->MovePlayerTo(game::MapRegion::USA, completed + 1);
        // An accepted offer clears this flag, so it has to be raised again for each call.
        game::DataManager::Instance()->canShowRatePopup = true;
        Ui()->ShowRate();
        return Popup()->IsShowing();
    }
};

TEST_F(RateUsPopupTest, ThePromptComesAtTwoAndFiveLevelsThenEveryTenthUntilThePlayerRates) {
    LoadLevel(1);
    for (int completed : {2, 5, 10, 20})
        EXPECT_TRUE(Offered(completed)) << completed;
    for (int completed : {1, 3, 4, 6, 9, 15})
        EXPECT_FALSE(Offered(completed)) << completed;
    ASSERT_TRUE(Offered(10));
    EXPECT_FALSE(game::DataManager::Instance()->canShowRatePopup) << "one offer per finished level";
    Popup()->gameObject()->SetActive(false);
    Ui()->ShowRate();
    EXPECT_FALSE(Popup()->IsShowing()) << "no level finished since";
    game::DataManager::Instance()->MarkRated();
    // The same count of 10 was accepted above, so only the rating can be what refuses it here.
    EXPECT_FALSE(Offered(10));
}

TEST_F(RateUsPopupTest, NoThanksComesInAfterASecondAndRatingOpensTheStorePageForGood) {
    LoadLevel(1);
    Popup()->Show();
    engine::Button* noThanks = Popup()->noThanksBtn.Get();
    Frames(30);
    EXPECT_FALSE(noThanks->gameObject()->activeInHierarchy());
    Frames(40);
    EXPECT_TRUE(noThanks->gameObject()->activeInHierarchy());
    noThanks->Press();
    Seconds(1);
    EXPECT_FALSE(Popup()->IsShowing());
    EXPECT_FALSE(Record().hasRated) << "declining asks again later";

    auto opener = std::make_unique<OpenedUrls>();
    // Taken before the move below, which empties `opener`; the vector itself lives on in the
    // object that the services then own.
    const std::vector<std::string>& opened = opener->urls;
    engine.services().urlOpener = std::move(opener);
    Popup()->Show();
    Popup()->rateUsBtn->Press();
    Seconds(1);
    EXPECT_TRUE(Record().hasRated);
    EXPECT_FALSE(Popup()->IsShowing());
    ASSERT_EQ(opened.size(), 1u);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(opened[0].rfind("market://details?id=", 0), 0u) << opened[0];
}

TEST_F(RateUsPopupTest, ATappedStarLightsTheStarsUpToItAndRates) {
    LoadLevel(1);
    auto opener = std::make_unique<OpenedUrls>();
    const std::vector<std::string>& opened = opener->urls;
    engine.services().urlOpener = std::move(opener);
    Popup()->Show();
    Popup()->stars[3]->Press();
    for (int i = 0; i < game::RateUsPopup::STAR_COUNT; ++i) {
        const engine::Color lit = Popup()->stars[i]->gameObject()->GetComponent<engine::Image>()->color;
        // Index 3 is the fourth star, so stars 0 to 3 must be white and later ones must not.
        EXPECT_EQ(lit == engine::Color::White(), i <= 3) << "star " << i;
    }
    Seconds(1);
    EXPECT_TRUE(Record().hasRated);
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
