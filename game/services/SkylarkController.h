#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/foundation/Singleton.h"

namespace engine {
class Analytics;
}

namespace game {

/// The scene's wrapper of the analytics service. The run reports "level_start",
/// "level_win" and "level_lose" with the parameter "level" = "{region}_{level}" (region
/// as its number: level 5 of France is "1_5"). On the desktop the events go, one JSON
/// line each, to the analytics file in the player's data folder.
class SkylarkController : public Singleton<SkylarkController> {
public:
    SkylarkController();
    /// A copy opens its own analytics file when it first logs.
    SkylarkController(const SkylarkController& other);
    ~SkylarkController() override;

    void TrackEvent(std::string_view eventName, std::string_view parameterName, std::int32_t parameterValue);
    void TrackEvent(std::string_view eventName, std::string_view parameterName, std::string_view parameterValue);
    void TrackEvent(std::string_view eventName);

private:
    /// The analytics service, opened on first use; nullptr (after one error line) when
    /// the app has no data folder.
    engine::Analytics* Service();

    std::unique_ptr<engine::Analytics> analytics;
    bool reportedMissing = false;
};

}  // namespace game
