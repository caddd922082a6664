#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace game {

/// Keeps a UI rectangle's vertical extent inside the device's safe area, and lifts its
/// bottom above the banner advert while one is shown. Re-applies only when the area or
/// the orientation changes.
class SafeArea : public engine::Behaviour {
public:
    /// The platform's auto-rotation value.
    static constexpr int AUTO_ROTATION = 5;

    /// The rectangle adjusted: this object's own, looked up when the component is enabled.
    engine::RectTransform* panel = nullptr;
    engine::Rect lastSafeArea;
    engine::Rect lastOffsetArea;
    int lastScreenOrientation = AUTO_ROTATION;
    /// The banner band is the screen width divided by this.
    float num = 6;

    /// Whether the banner advert's band is kept clear: the advert controller sets this when
    /// it exists, and keeps the band from the first frame, before any banner has loaded, so
    /// nothing moves when one arrives. Unset means no band.
    static inline std::function<bool()> keepsBannerBand;

    void VisitFields(engine::FieldVisitor& v) override;

    void Refresh();
    void ApplySafeArea(engine::Rect safeArea);
    void ApplyBannerArea();

protected:
    void OnEnable() override;
    void Update() override { Refresh(); }

private:
    /// The screen's orientation; the game runs in portrait only.
    static int CurrentOrientation() { return 1; }
};

}  // namespace game
