/*
 * Loads a simulated banner after a drawn delay, builds its band on the first Show that follows a
 * filled load, and afterwards only toggles it. An earlier Show does nothing and isn't remembered,
 * so a caller shows the banner after onBannerAdLoaded. Destroy is final: later loads and shows
 * return at once.
 */
#include "engine/services/TestBanner.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/TestAdStage.h"
#include "engine/ui/Text.h"

namespace engine {

TestBanner::TestBanner(std::string unitId, AdSize size, std::shared_ptr<TestAdStage> stage)
    : unitId_(std::move(unitId)), size_(size), stage_(std::move(stage)) {}

TestBanner::~TestBanner() {
    Destroy();
}

void TestBanner::LoadAd(const AdRequest&) {
    if (destroyed_) return;
    // Fill is drawn before latency, a fixed order that keeps seeded runs repeatable.
    const bool fill = stage_->DrawFill();
    TestAdStage::After(stage_->DrawLatency(), [this, alive = std::weak_ptr<bool>(alive_), fill] {
        if (alive.expired() || destroyed_) return;
        loaded_ = fill;
        // Copies: a listener may release this view from inside its event.
        if (fill) {
            if (std::function<void()> loaded = onBannerAdLoaded) loaded();
        } else if (std::function<void(const AdError&)> failed = onBannerAdLoadFailed) {
            failed(AdError{"No fill."});
        }
    });
}

void TestBanner::Show() {
    if (destroyed_ || !loaded_) return;
    if (!band_) {
        GameObject* canvas = stage_->MakeBanner();
        band_ = canvas;
        if (!canvas) return;
        if (GameObject* band = canvas->FindDeep("testBanner")) {
            RenderSystem* render = RenderSystem::Current();
            const float screenHeight = render ? static_cast<float>(render->screenSize().height) : 960.0f;
            // Above the strip the device keeps at the bottom (a home bar), as a phone places it.
            const float bottom = render ? render->safeArea().y : 0.0f;
            if (RectTransform* rect = band->rectTransform()) {
                // Anchors are fractions of the screen height: with a height of 960, a bottom strip
                // of 34 and a banner 50 high, they become 34/960 and 84/960, about 0.035 and
                // 0.0875.
                rect->anchorMin.y = bottom / screenHeight;
                rect->anchorMax.y = (bottom + size_.height) / screenHeight;
            }
        }
        if (GameObject* unit = canvas->FindDeep("unitTxt")) {
            if (Text* text = unit->GetComponent<Text>()) text->text = unitId_;
        }
    }
    band_->SetActive(true);
}

void TestBanner::Hide() {
    if (GameObject* band = band_.Get()) band->SetActive(false);
}

void TestBanner::Destroy() {
    destroyed_ = true;
    alive_.reset();
    // The qualified name is needed because the member Destroy hides the free function. Clearing
    // `band_` lets the destructor call this again with nothing left to destroy.
    if (GameObject* band = band_.Get()) engine::Destroy(band);
    band_ = nullptr;
}

}  // namespace engine
