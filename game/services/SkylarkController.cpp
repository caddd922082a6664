#include "game/services/SkylarkController.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/services/FileAnalytics.h"

namespace game {

SkylarkController::SkylarkController() = default;

SkylarkController::SkylarkController(const SkylarkController& other) : Singleton(other) {}

SkylarkController::~SkylarkController() = default;

void SkylarkController::TrackEvent(std::string_view eventName, std::string_view parameterName,
                                   std::int32_t parameterValue) {
    if (engine::Analytics* service = Service()) service->LogEvent(eventName, parameterName, parameterValue);
}

void SkylarkController::TrackEvent(std::string_view eventName, std::string_view parameterName,
                                   std::string_view parameterValue) {
    if (engine::Analytics* service = Service()) service->LogEvent(eventName, parameterName, parameterValue);
}

void SkylarkController::TrackEvent(std::string_view eventName) {
    if (engine::Analytics* service = Service()) service->LogEvent(eventName);
}

engine::Analytics* SkylarkController::Service() {
    if (analytics) return analytics.get();
    engine::Engine& engine = engine::Engine::Get();
    engine::PreferenceStore* store = engine.preferences();
    if (!store) {
        if (!reportedMissing) engine::Log::Error("no data folder for analytics");
        reportedMissing = true;
        return nullptr;
    }
    analytics = std::make_unique<engine::FileAnalytics>(store->Folder() / engine::FileAnalytics::FILE_NAME,
                                                        engine.clock());
    return analytics.get();
}

}  // namespace game
