#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// A social network's SDK, as far as the game uses it: start it, mark the app active,
/// report named app events.
class SocialSdk {
public:
    virtual ~SocialSdk() = default;

    virtual bool IsInitialized() const = 0;
    /// `onInitialized` runs on the main thread once the SDK is up.
    virtual void Init(std::function<void()> onInitialized) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(std::string_view name) = 0;
};

/// The desktop stand-in: starts at once and logs each app event as "app event <name>".
class LoggingSocialSdk final : public SocialSdk {
public:
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override {}
    void LogAppEvent(std::string_view name) override;

private:
    bool initialized_ = false;
};

}  // namespace engine
