#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "app/check/ForkedJobs.h"

namespace {

/// Runs `count` jobs that print their number, job `dies` (if any) killing its worker; what
/// was reported, in the order it was.
std::vector<std::string> Reports(size_t count, int workers, size_t dies = SIZE_MAX) {
    std::vector<std::string> reports;
    app::RunJobs(
        count, workers,
        [&](size_t job) -> app::JobResult {
            if (job == dies) std::raise(SIGKILL);
            // Later jobs finish first, so order comes from the pool, not from the clock.
            ::usleep(static_cast<useconds_t>((count - job) * 2000));
            return {job % 2 == 0, "job " + std::to_string(job)};
        },
        [](size_t job, const std::string& why) -> app::JobResult {
            return {false, "job " + std::to_string(job) + " lost: " + why};
        },
        [&](size_t job, const app::JobResult& result) {
            reports.push_back(std::to_string(job) + (result.ok ? " ok " : " not ok ") + result.text);
        });
    return reports;
}

TEST(ForkedJobsTest, ResultsOfManyWorkersComeInJobOrderAsOneWorkerGivesThem) {
    const std::vector<std::string> alone = Reports(7, 1);
    ASSERT_EQ(alone.size(), 7u);
    EXPECT_EQ(alone[0], "0 ok job 0");
    EXPECT_EQ(alone[1], "1 not ok job 1");
    EXPECT_EQ(Reports(7, 3), alone);
    EXPECT_EQ(Reports(7, 20), alone);
}

TEST(ForkedJobsTest, AJobWhoseWorkerDiesIsReportedLostAndTheOthersStillRun) {
    const std::vector<std::string> reports = Reports(6, 2, 2);
    ASSERT_EQ(reports.size(), 6u);
    EXPECT_EQ(reports[2], "2 not ok job 2 lost: its process was killed by signal 9");
    EXPECT_EQ(reports[3], "3 not ok job 3");
    EXPECT_EQ(reports[5], "5 not ok job 5");
}

}  // namespace
