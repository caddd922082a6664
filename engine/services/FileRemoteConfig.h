#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/services/RemoteConfig.h"

namespace engine {

/// The desktop stand-in of the remote configuration: a fetch reads a local JSON file, an
/// object of key to string value, e.g. {"AdsConfig": "{\"level\":0,\"time\":45}"}. Without
/// a file, or with one that cannot be read or is not such an object (one error line naming
/// it), the fetch fails and the defaults stay. A key whose value is no string is left out
/// with one error line; the others arrive. The file is read as the preference store reads
/// its own: only a regular file of at most MAX_FILE_BYTES (a device or a FIFO is refused at
/// once). Completions run on the next tween update.
class FileRemoteConfig final : public RemoteConfig {
public:
    /// A configuration is a few short values; anything larger is not one.
    static constexpr std::size_t MAX_FILE_BYTES = 1u << 20;

    explicit FileRemoteConfig(std::optional<std::filesystem::path> file);

    void SetDefaultsAsync(std::map<std::string, std::string> defaults, std::function<void()> done) override;
    void FetchAsync(double cacheExpirySeconds, std::function<void()> done) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    void ActivateAsync(std::function<void(bool)> done) override;
    std::vector<std::string> Keys() const override;
    std::string GetString(std::string_view key) const override;

private:
    /// The file's values, or nothing after one error line.
    std::optional<std::map<std::string, std::string>> ReadFile() const;

    std::optional<std::filesystem::path> file_;
    /// Outlives this object for the completions in flight, which then find it gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::map<std::string, std::string, std::less<>> defaults_;
    std::map<std::string, std::string> fetched_;
    std::map<std::string, std::string, std::less<>> active_;
    FetchStatus status_ = FetchStatus::Pending;
};

}  // namespace engine
