#pragma once

#include "engine/platform/LogSink.h"

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

namespace engine {

/// The most recent log lines in a fixed ring, each numbered in the order it was logged, so a reader
/// (the automation driver) can ask for what arrived since it last looked. Thread-safe.
class LogHistory {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 1000;

    /// `capacity` lines are kept; older ones are overwritten. A capacity of 0 is treated as 1.
    explicit LogHistory(std::size_t capacity = DEFAULT_CAPACITY);

    /// Stores a line and returns its sequence number; the first line is 1.
    std::uint64_t Add(LogLevel level, std::string_view text);

    /// Sequence number of the newest line, 0 before the first.
    std::uint64_t LastSequence() const;

    /// Replaces `out` with the kept lines whose sequence is greater than `after`, oldest first, and
    /// returns the sequence of the newest line (pass it as `after` next time). Lines that have
    /// already left the ring are skipped.
    std::uint64_t Since(std::uint64_t after, std::vector<LogLine>& out) const;

private:
    mutable std::mutex mutex;
    std::vector<LogLine> ring;
    std::uint64_t lastSequence = 0;
};

}  // namespace engine
