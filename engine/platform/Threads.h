#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <future>
#include <thread>
#include <vector>

namespace engine {

/// Work can go to threads of its own, except in a browser page built without them.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool HAS_THREADS = false;
#else
inline constexpr bool HAS_THREADS = true;
#endif

/// How work handed to std::async runs beside the caller: on a thread of its own or, in a build
/// without threads, in the thread that asks for its result.
inline constexpr std::launch BESIDE = HAS_THREADS ? std::launch::async : std::launch::deferred;

/// Calls `work(i)` for every i below `count`, on up to `most` threads (this one among them), and
/// returns when all are done; one after another in a build without threads.
template <typename Work>
void ForEachSideBySide(std::size_t count, std::size_t most, Work&& work) {
    const std::size_t cores = std::max<std::size_t>(1, std::thread::hardware_concurrency());
    const std::size_t threads = HAS_THREADS ? std::min({count, most, cores}) : 1;
    std::atomic<std::size_t> next = 0;
    auto run = [&] {
        for (std::size_t i; (i = next++) < count;)
            work(i);
    };
    std::vector<std::thread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(run);
    run();
    for (std::thread& helper : helpers)
        helper.join();
}

}  // namespace engine
