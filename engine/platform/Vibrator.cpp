/*
 * Records each request for the two getters, then logs it; zero or negative lengths count too.
 */
#include "engine/platform/Vibrator.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

void Vibrator::Vibrate(int64_t milliseconds) {
    ++requests_;
    last_ = milliseconds;
    Log::Info("vibrate " + std::to_string(milliseconds) + " ms");
}

}  // namespace engine
