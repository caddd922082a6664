#include "game/services/ChorusSDK.h"

#include "engine/core/Engine.h"
#include "engine/platform/Log.h"
#include "engine/services/Services.h"

namespace game {
namespace {

void ReportStart(engine::SocialSdk& sdk) {
    sdk.ActivateApp();
    sdk.LogAppEvent("start_game");
}

}  // namespace

void ChorusSDK::Awake() {
    engine::SocialSdk* sdk = engine::Engine::Get().services().social.get();
    if (!sdk) {
        engine::Log::Error("no social SDK");
        return;
    }
    if (sdk->IsInitialized()) return ReportStart(*sdk);
    // The SDK outlives every scene, so the callback may hold it.
    sdk->Init([sdk] { ReportStart(*sdk); });
}

}  // namespace game
