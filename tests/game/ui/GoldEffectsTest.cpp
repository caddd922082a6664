/*
 * Runs the gold effects against a loaded level and samples them at chosen moments. Some samples
 * fall while an effect is under way and others after it must have ended, so both the order of
 * events and the final state are checked. The gold in the record and the text of the counter are
 * read separately, because a claim changes the first well before the second.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/data/DataManager.h"
#include "game/ui/panels/TopbarPanel.h"
#include "panels/PanelFixture.h"

namespace {

/// The gold effects every reward screen plays: the counter's count, the coins' flight and
/// the claim that joins them.
class GoldEffectsTest : public testsupport::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        LoadLevel(3);
    }
    game::DataManager* Data() { return game::DataManager::Instance(); }
    engine::Text* Counter() { return Ui()->topbarPanel->goldTxt.Get(); }
    /// Flying coins: the canvas children the pool named by their number.
    int CoinsFlying() {
        int count = 0;
        const engine::GameObject* canvas = Ui()->gameObject()->parent();
        for (size_t i = 0; i < canvas->childCount(); ++i) {
            const engine::GameObject* child = canvas->GetChild(i);
            // Landed coins stay on the canvas as inactive children, so only active ones count; the
            // bool adds 0 or 1.
            count += child->activeSelf() && !child->name.empty() && std::isdigit(child->name[0]);
        }
        return count;
    }
};

TEST_F(GoldEffectsTest, TheCounterCountsToTheGoldInAboutHalfASecondEitherWay) {
    struct Case {
        int before, after;
    };
    // One case counts up, one down, and one has nothing to count.
    for (const Case& c : {Case{100, 400}, Case{100, 50}, Case{70, 70}}) {
        SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
        Data()->SetGold(c.before);
        Data()->SetGold(c.after);
        int ended = 0;
        Ui()->PlayChangeGoldEffect(Counter(), [&] { ++ended; });
        if (c.before == c.after) {
            EXPECT_EQ(ended, 1) << "nothing to count: it ends within the call";
        } else {
            EXPECT_NE(Counter()->text, std::to_string(c.after));
            // At 0.3 s a count of half a second is still under way, so the number lies strictly
            // between the two; the next 0.3 s take it past the end.
            Seconds(0.3);
            const int shown = std::stoi(Counter()->text);
            EXPECT_TRUE(c.before < c.after ? shown > c.before && shown < c.after : shown < c.before && shown > c.after)
                << shown;
            Seconds(0.3);
        }
        EXPECT_EQ(Counter()->text, std::to_string(c.after));
        EXPECT_EQ(ended, 1);
    }
}

TEST_F(GoldEffectsTest, CoinsFlyToTheCounterAndTheFirstToLandCallsBackOnce) {
    int landed = 0;
    Ui()->SpawnGold(Ui()->transform(), Ui()->topbarPanel->goldPos, 1, 10, [&] { ++landed; });
    EXPECT_EQ(CoinsFlying(), 10);
    Seconds(0.45);
    EXPECT_EQ(landed, 0) << "still bursting";
    Seconds(1.6);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(CoinsFlying(), 0) << "every coin back in the pool";

    // With zero coins nothing can land, so the total stays at the 1 left by the first flight.
    Ui()->SpawnGold(Ui()->transform(), Ui()->topbarPanel->goldPos, 1, 0, [&] { ++landed; });
    Seconds(2);
    EXPECT_EQ(landed, 1) << "no coin, no call";
}

TEST_F(GoldEffectsTest, AClaimPaysAtOnceAndTheCounterWaitsForTheCoins) {
    Data()->SetGold(100);
    int ended = 0;
    // 100 + 250 = 350 is in the record when the call returns, while the text keeps the old 100
    // until coins arrive.
    Ui()->ClaimGold(250, Ui()->transform(), [&] { ++ended; });
    EXPECT_EQ(Data()->Gold(), 350) << "in the record before any coin lands";
    EXPECT_EQ(Counter()->text, "100");
    Seconds(0.45);
    EXPECT_EQ(Counter()->text, "100");
    // Long enough for the flight and the count that follows it.
    Seconds(2.2);
    EXPECT_EQ(Counter()->text, "350");
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Data()->Gold(), 350) << "paid once";
}

}  // namespace
