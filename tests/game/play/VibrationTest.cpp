/*
 * Checks that a vibration request reaches the device with its length, and that the player's
 * setting blocks it.
 */
#include <gtest/gtest.h>

#include "engine/platform/Vibrator.h"
#include "game/play/Vibration.h"
#include "support/GameDataFixture.h"

namespace {

using VibrationTest = testsupport::GameDataFixture;

TEST_F(VibrationTest, BuzzesOnlyWhenThePlayerAllowsIt) {
    game::Vibration::Vibrate(game::Vibration::HIT_MS);
    EXPECT_EQ(engine.vibrator().requestCount(), 1);
    EXPECT_EQ(engine.vibrator().lastMilliseconds(), 50);

    game::DataManager::Instance()->playerData.vibrations = false;
    game::Vibration::Vibrate(game::Vibration::FOOTSTEP_MS);
    // The count stays at 1: the second request never reached the vibrator.
    EXPECT_EQ(engine.vibrator().requestCount(), 1);
}

}  // namespace
