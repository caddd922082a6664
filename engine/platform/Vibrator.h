#pragma once

#include <cstdint>

namespace engine {

/// The device's vibrator. The desktop has none: it writes one log line per request, so a
/// run shows when a phone would have buzzed.
class Vibrator {
public:
    virtual ~Vibrator() = default;
    virtual void Vibrate(int64_t milliseconds);

    /// Requests made so far, for tests.
    int64_t requestCount() const { return requests_; }
    int64_t lastMilliseconds() const { return last_; }

private:
    int64_t requests_ = 0;
    int64_t last_ = 0;
};

}  // namespace engine
