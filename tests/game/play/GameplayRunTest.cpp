/*
 * Plays level 1 through, checking that the cat gets moving and reaches the finish within 40
 * seconds.
 */
#include <gtest/gtest.h>

#include "support/RunFixture.h"

namespace {

using RunTest = testsupport::RunFixture;

TEST_F(RunTest, Smoke) {
    LoadLevel(1);
    ASSERT_NE(Cat(), nullptr);
    StartRun();
    Frames(60);
    EXPECT_GT(Run()->DistanceTraveled(), 4.0f);
    EXPECT_TRUE(RunUntil([&] { return Run()->hasFinish; }, 60 * 40));
}

}  // namespace
