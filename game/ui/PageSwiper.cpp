/*
 * Settles a horizontal scroll on one page at a time. The arrows and pointer releases change only
 * the target index `possisi`; Update then moves the scroll bar toward that page's entry in `pos`
 * while no pointer is held. OnUpdateTab has to run after the active pages or dots change, since it
 * sizes `pos`, which gives the page count, and collects the dots.
 */
#include "game/ui/PageSwiper.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Input.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "game/foundation/RequiredChild.h"
#include "game/ui/ButtonTap.h"

namespace game {

void PageSwiper::VisitFields(engine::FieldVisitor& v) {
    v.Field("selectedPoint", selectedPoint);
    v.Field("basePoint", basePoint);
}

void PageSwiper::Awake() {
    scrollView = gameObject()->GetComponent<engine::ScrollRect>();
    BindRequired(*gameObject(), "scrollBar", scrollBar);
    BindRequired(*gameObject(), "nextBtn", nextBtn);
    BindRequired(*gameObject(), "prevBtn", prevBtn);
    BindRequired(*gameObject(), "tabPointsTrf", tabPointsTrf);
    if (engine::Button* next = nextBtn.Get()) ListenTap(*next, [this] { Next(); }, ButtonSound::Silent);
    if (engine::Button* prev = prevBtn.Get()) ListenTap(*prev, [this] { Prev(); }, ButtonSound::Silent);
}

void PageSwiper::OnUpdateTab() {
    int pages = 0;
    engine::ScrollRect* view = scrollView.Get();
    if (engine::RectTransform* content = view ? view->content() : nullptr) {
        engine::GameObject* holder = content->gameObject();
        for (size_t i = 0; i < holder->childCount(); ++i) pages += holder->GetChild(i)->activeSelf() ? 1 : 0;
    }
    // Only the size matters here, as Update writes the values before it uses them.
    pos.assign(static_cast<size_t>(pages), 0.0f);
    SetScrollValue(0);
    possisi = 0;
    listPoint.clear();
    if (tabPointsTrf) {
        engine::GameObject* dots = tabPointsTrf->gameObject();
        for (size_t i = 0; i < dots->childCount(); ++i) {
            engine::GameObject* dot = dots->GetChild(i);
            // Inactive dots are left out, so that dot numbers line up with the active pages
            // counted above.
            if (dot->activeSelf()) listPoint.emplace_back(dot->GetComponent<engine::Image>());
        }
    }
    RestyleDots();
    startValue = endValue = 0;
    RefreshArrows();
}

void PageSwiper::Next() {
    if (possisi < PageCount() - 1) ++possisi;
    RestyleDots();
    RefreshArrows();
}

void PageSwiper::Prev() {
    if (possisi > 0) --possisi;
    RestyleDots();
    RefreshArrows();
}

void PageSwiper::Update() {
    const int pages = PageCount();
    // Five pages sit at 0, 0.25, 0.5, 0.75 and 1. A single page sits at 0, which avoids dividing
    // by zero.
    for (int i = 0; i < pages; ++i) pos[static_cast<size_t>(i)] = pages > 1 ? static_cast<float>(i) / (pages - 1) : 0;
    const engine::Input& input = engine::Engine::Get().input();
    if (input.GetPointerDown()) startValue = ScrollValue();
    if (input.GetPointerUp()) {
        // This release belongs to a tap inside the pages: it moves no page and only arms the next
        // swipe.
        if (!canSwiper) {
            canSwiper = true;
        } else {
            endValue = ScrollValue();
            // Only the direction counts, so a long drag still moves one page, and an unchanged
            // value moves none.
            if (endValue > startValue) possisi = std::min(possisi + 1, pages - 1);
            if (endValue < startValue) possisi = std::max(possisi - 1, 0);
            RestyleDots();
            RefreshArrows();
        }
    }
    // Easing waits until the pointer is up so that it does not pull against a drag. The range
    // check keeps an empty `pos` from being indexed.
    if (!input.GetPointer() && possisi >= 0 && possisi < pages) {
        const float value = ScrollValue();
        // From 0 toward a page at 0.5, the first frame reaches 0.075 and the second 0.13875.
        SetScrollValue(value + (pos[static_cast<size_t>(possisi)] - value) * EASE_PER_FRAME);
    }
}

float PageSwiper::ScrollValue() const {
    const engine::Scrollbar* bar = scrollBar.Get();
    return bar ? bar->value() : 0;
}

void PageSwiper::SetScrollValue(float value) {
    if (engine::Scrollbar* bar = scrollBar.Get()) bar->SetValue(value);
}

void PageSwiper::RestyleDots() {
    for (size_t i = 0; i < listPoint.size(); ++i) {
        engine::Image* dot = listPoint[i].Get();
        if (!dot) continue;
        dot->SetSprite(static_cast<int>(i) == possisi ? selectedPoint : basePoint);
        // The two dot sprites may differ in size, so the image is fitted again after each change.
        dot->SetNativeSize();
    }
}

void PageSwiper::RefreshArrows() {
    // With no pages the limit is -1, so both arrows are hidden at index 0.
    if (engine::Button* next = nextBtn.Get()) next->gameObject()->SetActive(possisi < PageCount() - 1);
    if (engine::Button* prev = prevBtn.Get()) prev->gameObject()->SetActive(possisi > 0);
}

}  // namespace game
