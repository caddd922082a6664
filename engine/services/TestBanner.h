#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/services/Ads.h"

namespace engine {

class GameObject;
class TestAdStage;

/// A desktop test banner: a band across the bottom of the screen, `size` pixels high,
/// drawn over the game once loaded and shown.
class TestBanner final : public BannerView {
public:
    TestBanner(std::string unitId, AdSize size, std::shared_ptr<TestAdStage> stage);
    ~TestBanner() override;

    void LoadAd(const AdRequest& request) override;
    void Show() override;
    void Hide() override;
    void Destroy() override;

private:
    std::string unitId_;
    AdSize size_;
    std::shared_ptr<TestAdStage> stage_;
    /// Outlives this view for the load in flight, which then finds the view gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool loaded_ = false;
    bool destroyed_ = false;
    Ref<GameObject> band_;
};

}  // namespace engine
