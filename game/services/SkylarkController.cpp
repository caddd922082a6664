/*
 * Forwards analytics events and runs the remote configuration start-up: defaults, then fetch, then
 * activation, then a copy of the service's keys into remoteConfigs. The steps after the fetch run
 * in service callbacks, so the values arrive some time after Start returns. A failed or pending
 * fetch skips activation but still ends in GenerateKeys, so listeners are told either way. Without
 * a service, events are dropped and the start-up ends early.
 */
#include "game/services/SkylarkController.h"

#include "engine/core/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/Log.h"
#include "engine/services/Services.h"

namespace game {

void SkylarkController::VisitFields(engine::FieldVisitor& v) {
    v.Field("dontDestroyOnLoad", dontDestroyOnLoad);
    v.Field("defaultParams", defaultParams);
}

void SkylarkController::TrackEvent(std::string_view eventName, std::string_view parameterName,
                                   std::int32_t parameterValue) {
    if (engine::Analytics* service = Analytics()) service->LogEvent(eventName, parameterName, parameterValue);
}

void SkylarkController::TrackEvent(std::string_view eventName, std::string_view parameterName,
                                   std::string_view parameterValue) {
    if (engine::Analytics* service = Analytics()) service->LogEvent(eventName, parameterName, parameterValue);
}

void SkylarkController::TrackEvent(std::string_view eventName) {
    if (engine::Analytics* service = Analytics()) service->LogEvent(eventName);
}

void SkylarkController::Start() {
    InitRemoteConfig();
}

void SkylarkController::InitRemoteConfig() {
    SetDefaults();
    FetchDataAsync();
}

void SkylarkController::SetDefaults() {
    engine::RemoteConfig* config = Config();
    if (!config || defaultParams.empty()) return;
    std::map<std::string, std::string> defaults;
    for (const DefaultSkylarkRemoteConfigItem& item : defaultParams) {
        // emplace keeps the first entry for a repeated key, which is also the one DefaultString
        // finds, so both paths agree on the default.
        if (!defaults.emplace(item.key, item.value).second)
            engine::Log::Error("repeated remote default " + item.key);
    }
    // The empty callback means nothing waits for the defaults; InitRemoteConfig goes straight on
    // to the fetch.
    config->SetDefaultsAsync(std::move(defaults), {});
}

void SkylarkController::FetchDataAsync() {
    engine::RemoteConfig* config = Config();
    if (!config) return;
    engine::Log::Info("FetchDataAsync");
    // The callback can run after this controller is destroyed, so it holds a Ref and checks it
    // instead of capturing this.
    engine::Ref<SkylarkController> self(this);
    config->FetchAsync(0, [self] {
        if (SkylarkController* controller = self.Get()) controller->FetchComplete();
    });
}

void SkylarkController::FetchComplete() {
    engine::Log::Info("FetchComplete");
    engine::RemoteConfig* config = Config();
    switch (config->LastFetchStatus()) {
        case engine::FetchStatus::Success: {
            engine::Ref<SkylarkController> self(this);
            // The activation result is ignored: keys are generated whether or not it reports true.
            config->ActivateAsync([self](bool) {
                if (SkylarkController* controller = self.Get()) controller->GenerateKeys();
            });
            // Returns because the activation callback calls GenerateKeys; falling through would
            // also copy the values before activation had finished.
            return;
        }
        case engine::FetchStatus::Failure:
            engine::Log::Error("Fetch failed!");
            break;
        case engine::FetchStatus::Pending:
            engine::Log::Error("Fetch pending!");
            break;
    }
    GenerateKeys();
}

void SkylarkController::GenerateKeys() {
    engine::RemoteConfig* config = Config();
    for (const std::string& key : config->Keys()) {
        std::string value = config->GetString(key);
        // A second start-up overwrites what the first one generated.
        remoteConfigs[key] = value;
        engine::Log::Info(key + ": " + value);
    }
    // Handlers run after the map is filled but before the flag is set, so during the first pass
    // they still read keysGenerated as false.
    if (OnGeneratedKeys) OnGeneratedKeys();
    keysGenerated = true;
}

std::string SkylarkController::RemoteString(std::string_view key) const {
    // Asks the services directly because Config() updates its reporting flag and cannot be called
    // from a const method. A missing service gives an empty string, which Parse turns into no
    // value.
    engine::RemoteConfig* config = engine::Engine::Get().services().remoteConfig.get();
    return config ? config->GetString(key) : std::string();
}

std::string SkylarkController::DefaultString(std::string_view key) const {
    for (const DefaultSkylarkRemoteConfigItem& item : defaultParams) {
        if (item.key == key) return item.value;
    }
    return "";
}

engine::Analytics* SkylarkController::Analytics() {
    engine::Analytics* service = engine::Engine::Get().services().analytics.get();
    if (!service && !reportedNoAnalytics) engine::Log::Error("no analytics service");
    // Latches after the check above, so the error is logged once however many events are tracked.
    reportedNoAnalytics = reportedNoAnalytics || !service;
    return service;
}

engine::RemoteConfig* SkylarkController::Config() {
    engine::RemoteConfig* service = engine::Engine::Get().services().remoteConfig.get();
    if (!service && !reportedNoConfig) engine::Log::Error("no remote configuration service");
    reportedNoConfig = reportedNoConfig || !service;
    return service;
}

}  // namespace game
