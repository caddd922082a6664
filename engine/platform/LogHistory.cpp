/*
 * Keeps recent log lines in a ring where the line numbered n sits in slot (n - 1) % size, under
 * one mutex.
 */
#include "engine/platform/LogHistory.h"

#include <algorithm>

namespace engine {

// At least one slot is needed, or the modulo would divide by zero.
LogHistory::LogHistory(std::size_t capacity) : ring(std::max<std::size_t>(capacity, 1)) {}

std::uint64_t LogHistory::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    ++lastSequence;
    // Slots are reused in place so a long session stops allocating once the ring is warm.
    LogLine& slot = ring[(lastSequence - 1) % ring.size()];
    slot.level = level;
    slot.text.assign(text);
    return lastSequence;
}

std::uint64_t LogHistory::LastSequence() const {
    std::lock_guard lock(mutex);
    return lastSequence;
}

std::uint64_t LogHistory::Since(std::uint64_t after, std::vector<LogLine>& out) const {
    std::lock_guard lock(mutex);
    out.clear();
    const std::uint64_t oldestKept = lastSequence > ring.size() ? lastSequence - ring.size() + 1 : 1;
    for (std::uint64_t sequence = std::max(after + 1, oldestKept); sequence <= lastSequence; ++sequence) {
        out.push_back(ring[(sequence - 1) % ring.size()]);
    }
    return lastSequence;
}

}  // namespace engine
