/*
 * Fits a panel's vertical anchors to the device's safe area, less a bottom band for the banner.
 * Refresh recomputes the band first, adds it to the device area, and applies the result only when
 * it or the orientation differs from the last one applied. Horizontal anchors are left alone.
 */
#include "game/services/SafeArea.h"

#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/serial/FieldVisitor.h"

namespace game {
namespace {

engine::SizeInt ScreenSize() {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    return render ? render->screenSize() : engine::SizeInt{540, 960};
}

engine::Rect DeviceSafeArea() {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    engine::SizeInt screen = ScreenSize();
    return render ? render->safeArea()
                  : engine::Rect{0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

bool SameRect(const engine::Rect& a, const engine::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

void SafeArea::VisitFields(engine::FieldVisitor& v) { v.Field("num", num); }

void SafeArea::OnEnable() {
    // Must come before Refresh: ApplySafeArea records the area even without a panel, so later
    // passes would skip it as unchanged.
    panel = gameObject()->rectTransform();
    Refresh();
}

void SafeArea::Refresh() {
    ApplyBannerArea();
    engine::Rect device = DeviceSafeArea();
    engine::Rect candidate{device.x + lastOffsetArea.x, device.y + lastOffsetArea.y,
                           device.width + lastOffsetArea.width, device.height + lastOffsetArea.height};
    if (SameRect(candidate, lastSafeArea) && CurrentOrientation() == lastScreenOrientation) return;
    ApplySafeArea(candidate);
}

void SafeArea::ApplyBannerArea() {
    bool banner = keepsBannerBand && keepsBannerBand();
    float band = static_cast<float>(ScreenSize().width) / num;
    // Raising y and shrinking height equally keeps the top edge fixed: width 540 with num 6 gives
    // a band of 90.
    lastOffsetArea = banner ? engine::Rect{0, band, 0, -band} : engine::Rect{};
}

void SafeArea::ApplySafeArea(engine::Rect r) {
    lastSafeArea = r;
    lastScreenOrientation = CurrentOrientation();
    engine::RectTransform* rect = panel;
    if (!rect) return;
    float height = static_cast<float>(ScreenSize().height);
    // Anchors are fractions of screen height: y 90 of 960 gives 0.09375.
    rect->anchorMin.y = r.y / height;
    rect->anchorMax.y = (r.y + r.height) / height;
}

}  // namespace game
