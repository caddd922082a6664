#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace app {

/// What one job printed and whether it went well.
struct JobResult {
    bool ok = false;
    std::string text;
};

/// Runs jobs 0..count-1 in `workers` forked processes of this program, each taking the next
/// job as soon as it is free, so a worker keeps whatever it loaded for one job for the next.
/// `report` hears every result in job order, each as soon as those before it are in. A job
/// whose worker died is reported with `lost(job, why)`. With one worker (or one job) the jobs
/// run here, one after the other. Flushes stdout before forking.
void RunJobs(size_t count, int workers, const std::function<JobResult(size_t job)>& run,
             const std::function<JobResult(size_t job, const std::string& why)>& lost,
             const std::function<void(size_t job, const JobResult& result)>& report);

/// The number of processors online, at least 1.
int ProcessorCount();

}  // namespace app
