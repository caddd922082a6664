#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Scrollbar;
class ScrollRect;
class Transform;
}  // namespace engine

namespace game {

/// A paged horizontal scroll with a dot per page, on a scroll view: the pages are the active
/// children of the view's content. A release after the pages were dragged moves one page on
/// or back, the way they were dragged; the arrows do the same; in between the view eases
/// toward the current page. Its parts are its children "scrollBar" (the view's horizontal
/// bar), "nextBtn", "prevBtn" and the dot row "tabPointsTrf", found when it is created.
class PageSwiper : public engine::Behaviour {
public:
    /// Share of the distance left to the current page that the view covers each frame.
    static constexpr float EASE_PER_FRAME = 0.15f;

    engine::Ref<engine::Scrollbar> scrollBar;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> prevBtn;
    /// The scroll value of each page, 0 to 1.
    std::vector<float> pos;
    /// The current page.
    int possisi = 0;
    /// One dot per page, in page order.
    std::vector<engine::Ref<engine::Image>> listPoint;
    /// Sprite names of the current page's dot and of the others.
    std::string selectedPoint = "UI/Skin/dot_on";
    std::string basePoint = "UI/Skin/dot_off";
    /// False after a tap on something inside the pages, so that the tap's release is not
    /// taken for a swipe; the next release sets it back.
    bool canSwiper = true;
    /// The scroll value at the last press and at the last release.
    float startValue = 0;
    float endValue = 0;

    /// The set of shown pages changed: back to the first page, dots rebuilt.
    void OnUpdateTab();
    void Next();
    void Prev();

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;

private:
    int PageCount() const { return static_cast<int>(pos.size()); }
    float ScrollValue() const;
    void SetScrollValue(float value);
    void RestyleDots();
    void RefreshArrows();

    engine::Ref<engine::ScrollRect> scrollView;
    engine::Transform* tabPointsTrf = nullptr;
};

}  // namespace game
