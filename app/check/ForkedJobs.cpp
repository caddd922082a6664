#include "app/check/ForkedJobs.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <vector>

namespace app {
namespace {

constexpr uint32_t NO_JOB = UINT32_MAX;

/// A result on the wire: job, ok, text length, then the text.
struct Header {
    uint32_t job;
    uint32_t ok;
    uint32_t length;
};

bool WriteAll(int fd, const void* data, size_t size) {
    const char* at = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, void* data, size_t size) {
    char* at = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = ::read(fd, at, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

/// The worker's side: jobs in from `orders`, results out to `results`, until the orders end.
[[noreturn]] void ServeJobs(int orders, int results, const std::function<JobResult(size_t)>& run) {
    uint32_t job = 0;
    while (ReadAll(orders, &job, sizeof job)) {
        JobResult result = run(job);
        Header header{job, result.ok ? 1u : 0u, static_cast<uint32_t>(result.text.size())};
        if (!WriteAll(results, &header, sizeof header) ||
            !WriteAll(results, result.text.data(), result.text.size()))
            break;
    }
    // Skips the parent's atexit handlers and stream buffers, which are not this process's to flush.
    std::fflush(stdout);
    ::_exit(0);
}

struct Worker {
    pid_t pid = -1;
    int orders = -1;   ///< parent writes job numbers here
    int results = -1;  ///< parent reads results here
    uint32_t job = NO_JOB;  ///< the job it is on
    std::string received;   ///< bytes of results not yet taken apart
};

std::string ExitReason(int status) {
    if (WIFSIGNALED(status)) return std::string("its process was killed by signal ") + std::to_string(WTERMSIG(status));
    if (WIFEXITED(status)) return "its process exited with status " + std::to_string(WEXITSTATUS(status));
    return "its process stopped";
}

class Pool {
public:
    Pool(size_t count, const std::function<JobResult(size_t)>& run,
         const std::function<JobResult(size_t, const std::string&)>& lost,
         const std::function<void(size_t, const JobResult&)>& report)
        : count_(count), run_(run), lost_(lost), report_(report) {}

    void Run(int workers) {
        // A worker that dies must not take the parent with it when an order is written.
        struct sigaction ignore{}, old{};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &old);
        for (int i = 0; i < workers; ++i) Spawn();
        for (Worker& w : workers_) Assign(w);
        while (std::any_of(workers_.begin(), workers_.end(), [](const Worker& w) { return w.results >= 0; })) Wait();
        ::sigaction(SIGPIPE, &old, nullptr);
    }

private:
    void Spawn() {
        int orders[2], results[2];
        if (::pipe(orders) != 0) return;
        if (::pipe(results) != 0) {
            ::close(orders[0]);
            ::close(orders[1]);
            return;
        }
        std::fflush(stdout);
        pid_t pid = ::fork();
        if (pid == 0) {
            // Only its own ends: a worker holding another's pipe would hide that one's end.
            for (Worker& w : workers_) {
                if (w.orders >= 0) ::close(w.orders);
                if (w.results >= 0) ::close(w.results);
            }
            ::close(orders[1]);
            ::close(results[0]);
            ServeJobs(orders[0], results[1], run_);
        }
        ::close(orders[0]);
        ::close(results[1]);
        if (pid < 0) {
            ::close(orders[1]);
            ::close(results[0]);
            return;
        }
        Worker& w = workers_.emplace_back();
        w.pid = pid;
        w.orders = orders[1];
        w.results = results[0];
    }

    /// Gives `w` the next job, or lets it go when there is none.
    void Assign(Worker& w) {
        w.job = NO_JOB;
        if (next_ < count_) {
            uint32_t job = static_cast<uint32_t>(next_);
            if (WriteAll(w.orders, &job, sizeof job)) {
                w.job = job;
                ++next_;
                return;
            }
        }
        if (w.orders >= 0) ::close(w.orders);
        w.orders = -1;
    }

    void Wait() {
        std::vector<pollfd> fds;
        std::vector<Worker*> owners;
        for (Worker& w : workers_) {
            if (w.results < 0) continue;
            fds.push_back({w.results, POLLIN, 0});
            owners.push_back(&w);
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) return;
        for (size_t i = 0; i < fds.size(); ++i) {
            if (fds[i].revents) Receive(*owners[i]);
        }
    }

    void Receive(Worker& w) {
        char buffer[65536];
        ssize_t n = ::read(w.results, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) return;
        if (n <= 0) return Finish(w);
        w.received.append(buffer, static_cast<size_t>(n));
        Header header;
        while (w.received.size() >= sizeof header) {
            std::memcpy(&header, w.received.data(), sizeof header);
            if (w.received.size() < sizeof header + header.length) break;
            Deliver(header.job, {header.ok != 0, w.received.substr(sizeof header, header.length)});
            w.received.erase(0, sizeof header + header.length);
            Assign(w);
        }
    }

    /// The worker closed its end: it is done, or it died on its job.
    void Finish(Worker& w) {
        ::close(w.results);
        w.results = -1;
        if (w.orders >= 0) ::close(w.orders);
        w.orders = -1;
        int status = 0;
        while (::waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {}
        if (w.job == NO_JOB) return;
        uint32_t job = w.job;
        w.job = NO_JOB;
        Deliver(job, lost_(job, ExitReason(status)));
        // The jobs still waiting get a fresh worker in its place.
        if (next_ < count_) {
            Spawn();
            Assign(workers_.back());
        }
    }

    void Deliver(size_t job, JobResult result) {
        done_.emplace(job, std::move(result));
        for (auto it = done_.find(reported_); it != done_.end(); it = done_.find(reported_)) {
            report_(reported_, it->second);
            done_.erase(it);
            ++reported_;
        }
    }

    size_t count_;
    const std::function<JobResult(size_t)>& run_;
    const std::function<JobResult(size_t, const std::string&)>& lost_;
    const std::function<void(size_t, const JobResult&)>& report_;
    std::deque<Worker> workers_;  ///< a deque: a worker spawned mid-poll moves none of the others
    size_t next_ = 0;
    size_t reported_ = 0;
    std::map<size_t, JobResult> done_;
};

}  // namespace

void RunJobs(size_t count, int workers, const std::function<JobResult(size_t)>& run,
             const std::function<JobResult(size_t, const std::string&)>& lost,
             const std::function<void(size_t, const JobResult&)>& report) {
    workers = static_cast<int>(std::min<size_t>(static_cast<size_t>(std::max(workers, 1)), count));
    if (workers <= 1) {
        for (size_t job = 0; job < count; ++job) report(job, run(job));
        return;
    }
    Pool(count, run, lost, report).Run(workers);
}

int ProcessorCount() {
    long n = ::sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

}  // namespace app
