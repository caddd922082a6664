/*
 * Init sets the flag first and runs the callback within the call, so the callback already finds
 * the SDK initialized.
 */
#include "engine/services/SocialSdk.h"

#include <string>

#include "engine/platform/Log.h"

namespace engine {

void LoggingSocialSdk::Init(std::function<void()> onInitialized) {
    initialized_ = true;
    if (onInitialized) onInitialized();
}

void LoggingSocialSdk::LogAppEvent(std::string_view name) {
    Log::Info("app event " + std::string(name));
}

}  // namespace engine
