#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/serial/Json.h"
#include "game/foundation/Singleton.h"
#include "game/services/DefaultSkylarkRemoteConfigItem.h"

namespace engine {
class Analytics;
class RemoteConfig;
}  // namespace engine

namespace game {

/// The scene's wrapper of the analytics and remote-configuration services. The run reports
/// "level_start", "level_win" and "level_lose" with the parameter "level" =
/// "{region}_{level}" (region as its number: level 5 of France is "1_5"). On its first
/// frame it hands the service the in-app defaults and fetches fresh values; readers ask
/// GetRemoteConfig, which always reads the service's current value.
class SkylarkController : public Singleton<SkylarkController> {
public:
    using OnGeneratedKeysDelegate = std::function<void()>;

    /// The in-app default of every remote key (from the template).
    std::vector<DefaultSkylarkRemoteConfigItem> defaultParams;
    /// Every key and value the service held when the last fetch ended.
    std::map<std::string, std::string> remoteConfigs;
    /// Raised once `remoteConfigs` is filled.
    OnGeneratedKeysDelegate OnGeneratedKeys;
    bool keysGenerated = false;

    void TrackEvent(std::string_view eventName, std::string_view parameterName, std::int32_t parameterValue);
    void TrackEvent(std::string_view eventName, std::string_view parameterName,
                    std::string_view parameterValue);
    void TrackEvent(std::string_view eventName);

    /// The current value of `key` read as a T; nothing when it is empty, not JSON or not
    /// an object. A field of the wrong type keeps its default, so one bad value costs that
    /// value only. Reports nothing: the caller decides.
    template <class T>
    std::optional<T> GetRemoteConfig(std::string_view key) const {
        return Parse<T>(RemoteString(key));
    }
    /// The in-app default of `key` (from `defaultParams`) read as GetRemoteConfig reads.
    template <class T>
    std::optional<T> GetDefaultConfig(std::string_view key) const {
        return Parse<T>(DefaultString(key));
    }

    /// Sets the defaults, then fetches (the start-up sequence, again).
    void InitRemoteConfig();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Start() override;

private:
    void SetDefaults();
    void FetchDataAsync();
    void FetchComplete();
    void GenerateKeys();
    std::string RemoteString(std::string_view key) const;
    std::string DefaultString(std::string_view key) const;
    template <class T>
    static std::optional<T> Parse(const std::string& text) {
        T value{};
        std::vector<std::string> skipped;
        engine::JsonReadOptions options;
        options.skipped = &skipped;
        if (text.empty() || !engine::ReadJson(text, value, nullptr, options)) return std::nullopt;
        return value;
    }
    /// The device's service, or nullptr after one error line (per controller) naming it.
    engine::Analytics* Analytics();
    engine::RemoteConfig* Config();

    bool reportedNoAnalytics = false;
    bool reportedNoConfig = false;
};

}  // namespace game
