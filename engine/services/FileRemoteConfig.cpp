/*
 * Keeps three sets of values: the defaults, the last good read of the file, and the active ones.
 * FetchAsync fills only the second; lookups don't see it until ActivateAsync copies it over the
 * active set. GetString and Keys consult the active and default sets alone.
 */
#include "engine/services/FileRemoteConfig.h"

#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"
#include "engine/serial/JsonTreeParser.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

/// Runs `fn` on the main thread after this frame's work, as a service's callback would.
void Later(std::function<void()> fn) {
    Tweens::DelayedCall(0, std::move(fn), true);
}

}  // namespace

FileRemoteConfig::FileRemoteConfig(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

void FileRemoteConfig::SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                        std::function<void()> done) {
    defaults_ = {defaults.begin(), defaults.end()};
    if (done) Later(std::move(done));
}

void FileRemoteConfig::FetchAsync(double, std::function<void()> done) {
    status_ = FetchStatus::Pending;
    // The file is read when this runs, not when the fetch is asked for. The weak pointer is
    // checked before any member is touched, since `this` may be gone by then.
    Later([this, alive = std::weak_ptr<bool>(alive_), done = std::move(done)] {
        if (alive.expired()) return;
        std::optional<std::map<std::string, std::string>> values = ReadFile();
        status_ = values ? FetchStatus::Success : FetchStatus::Failure;
        // A failed read keeps the earlier fetched set, so activating afterwards still applies the
        // last good one.
        if (values) fetched_ = std::move(*values);
        if (done) done();
    });
}

void FileRemoteConfig::ActivateAsync(std::function<void(bool)> done) {
    // The swap happens at once and only `done` waits. With {"a":"1"} fetched and nothing active,
    // the first call reports true, and a second without a new fetch reports false. A key missing
    // from the fetched set falls back to its default.
    std::map<std::string, std::string, std::less<>> next(fetched_.begin(), fetched_.end());
    const bool changed = next != active_;
    active_ = std::move(next);
    if (done) Later([done = std::move(done), changed] { done(changed); });
}

std::vector<std::string> FileRemoteConfig::Keys() const {
    // The set lists a key found in both maps once.
    std::set<std::string> keys;
    for (const auto& [key, value] : defaults_)
        keys.insert(key);
    for (const auto& [key, value] : active_)
        keys.insert(key);
    return {keys.begin(), keys.end()};
}

std::string FileRemoteConfig::GetString(std::string_view key) const {
    // An active value wins even when it is empty.
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return "";
}

std::optional<std::map<std::string, std::string>> FileRemoteConfig::ReadFile() const {
    if (!file_) return std::nullopt;
    const FileText file = ReadRegularFile(*file_, MAX_FILE_BYTES);
    if (!file.text) {
        Log::Error("cannot read the remote config " + file.error);
        return std::nullopt;
    }
    nlohmann::json parsed;
    if (!ParseJsonTree(*file.text, parsed) || !parsed.is_object()) {
        Log::Error("remote config " + file_->string() + " is not a JSON object");
        return std::nullopt;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : parsed.items()) {
        // One bad value costs that key only: the service's other keys still arrive.
        if (!value.is_string()) {
            Log::Error("remote config " + file_->string() + ": the value of " + key + " is not a string");
            continue;
        }
        values[key] = value.get<std::string>();
    }
    return values;
}

}  // namespace engine
