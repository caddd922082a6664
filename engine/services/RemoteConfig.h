#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Outcome of the last fetch of the remote configuration.
enum class FetchStatus { Success, Failure, Pending };

/// A remote-configuration service: string values by key, from in-app defaults until a
/// fetched set is activated. Every completion runs later, on the main thread.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    /// The values used for keys the service has not (yet) given.
    virtual void SetDefaultsAsync(std::map<std::string, std::string> defaults,
                                  std::function<void()> done) = 0;
    /// Asks for fresh values; a fetch younger than `cacheExpirySeconds` may be reused.
    virtual void FetchAsync(double cacheExpirySeconds, std::function<void()> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    /// Makes the fetched values current; `done` hears whether any changed.
    virtual void ActivateAsync(std::function<void(bool)> done) = 0;
    /// Every key with a value: the defaults' and the activated ones.
    virtual std::vector<std::string> Keys() const = 0;
    /// The current value of `key`: activated, else default, else "".
    virtual std::string GetString(std::string_view key) const = 0;
};

}  // namespace engine
