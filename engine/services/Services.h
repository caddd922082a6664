#pragma once

#include <memory>

#include "engine/services/Ads.h"
#include "engine/services/Analytics.h"
#include "engine/services/LocalNotifications.h"
#include "engine/services/RemoteConfig.h"
#include "engine/services/SocialSdk.h"
#include "engine/services/UrlOpener.h"

namespace engine {

/// The phone services of one engine. The app fills it with its stand-ins (a phone build
/// with the real ones); tests with their own. An empty service is one the device lacks:
/// the game logs that once and goes on without it.
struct Services {
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<AdsNetwork> ads;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<SocialSdk> social;
    std::unique_ptr<LocalNotifications> notifications;
    std::unique_ptr<UrlOpener> urlOpener;
};

}  // namespace engine
