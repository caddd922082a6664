/*
 * Checks that a vibration request reaches the platform vibrator with its length, and that none
 * does once the player's record turns vibrations off.
 */
#include <gtest/gtest.h>

#include "engine/platform/Vibrator.h"
#include "game/feedback/Vibration.h"
#include "support/GameDataFixture.h"
#include "support/RecordEdit.h"

namespace {

using VibrationTest = testsupport::GameDataFixture;

TEST_F(VibrationTest, BuzzesOnlyWhenThePlayerAllowsIt) {
    game::Vibration::Vibrate(game::Vibration::HIT_MS);
    EXPECT_EQ(engine.vibrator().requestCount(), 1);
    EXPECT_EQ(engine.vibrator().lastMilliseconds(), 50);

    testsupport::EditRecord(*game::DataManager::Instance(),
                            [&](game::PlayerData& r) { r.vibrations = false; });
    game::Vibration::Vibrate(game::Vibration::FOOTSTEP_MS);
    // The count still being 1 shows that the second call made no request.
    EXPECT_EQ(engine.vibrator().requestCount(), 1);
}

}  // namespace
