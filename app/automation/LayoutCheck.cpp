#include "app/automation/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "game/services/SafeArea.h"
#include "game/ui/BasePanel.h"

namespace app {
namespace {

using engine::Rect;

/// Canvas units a text may reach past its box before it counts: antialiasing and rounding.
constexpr float SLACK_UNITS = 3;
/// Canvas units two rectangles must share each way to count as overlapping.
constexpr float OVERLAP_UNITS = 4;
/// An image at least this opaque hides what it covers.
constexpr float OPAQUE_ALPHA = 0.5f;
/// An image at least this opaque dims or hides what lies under it.
constexpr float DIM_ALPHA = 0.3f;
/// Share of a text's area an image must cover to hide it.
constexpr float HIDDEN_SHARE = 0.2f;

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

bool Overlap(const Rect& a, const Rect& b, float least) {
    const std::optional<Rect> both = Intersection(a, b);
    return both && both->width > least && both->height > least;
}

bool IsWithin(const engine::GameObject* object, const engine::GameObject* ancestor) {
    for (; object; object = object->parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

/// The panel an element belongs to: the screen or popup around it, else the piece of the
/// canvas it hangs from (the tab bar, a banner).
const engine::GameObject* PanelOf(const engine::GameObject& element) {
    for (const engine::GameObject* p = &element; p; p = p->parent()) {
        if (p->GetComponent<game::BasePanel>() || p->name.ends_with("Popup")) return p;
    }
    const engine::GameObject* top = &element;
    while (top->parent() && top->parent()->parent() && !top->parent()->GetComponent<game::SafeArea>()) {
        top = top->parent();
    }
    return top;
}

std::string Size(const Rect& r, float scale) {
    char text[48];
    std::snprintf(text, sizeof text, "%.0f x %.0f", r.width / scale, r.height / scale);
    return text;
}

/// Something a screen shows, in screen pixels (y down) as last drawn.
struct Element {
    const engine::GameObject* object;
    const engine::GameObject* panel;
    const engine::Canvas* canvas;
    Rect screen;
    std::optional<Rect> clip;  ///< what masks above it leave; none when nothing clips it
    size_t order = 0;          ///< drawing order within its canvas
    const engine::Text* text = nullptr;
    const engine::Image* image = nullptr;
    const engine::Button* button = nullptr;

    /// The part of it that shows; none when a mask cuts all of it.
    std::optional<Rect> Visible() const { return clip ? Intersection(screen, *clip) : screen; }
    std::string Name() const { return panel->name + "/" + object->name; }
};

Rect ScreenRectOf(const engine::Canvas& canvas, const engine::Transform& transform, const Rect& local) {
    const engine::Affine2D world = transform.WorldMatrix();
    const engine::Vec2 corners[4] = {world.Apply(local.min()), world.Apply({local.x, local.y + local.height}),
                                     world.Apply(local.max()), world.Apply({local.x + local.width, local.y})};
    engine::Vec2 low = canvas.WorldToScreen(corners[0]), high = low;
    for (engine::Vec2 c : corners) {
        const engine::Vec2 s = canvas.WorldToScreen(c);
        low = {std::min(low.x, s.x), std::min(low.y, s.y)};
        high = {std::max(high.x, s.x), std::max(high.y, s.y)};
    }
    return Rect::MinMax(low, high);
}

std::optional<Rect> ClipOf(const engine::Canvas& canvas, const engine::GameObject& object) {
    std::optional<Rect> clip;
    for (const engine::GameObject* p = object.parent(); p; p = p->parent()) {
        const engine::RectMask* mask = p->GetComponent<engine::RectMask>();
        if (!mask || !mask->isActiveAndEnabled() || !p->rectTransform()) continue;
        const Rect masked = canvas.ScreenRect(*p->rectTransform());
        clip = clip ? Intersection(*clip, masked).value_or(Rect{masked.x, masked.y, 0, 0}) : masked;
    }
    return clip;
}

class Checker {
public:
    Checker(Rect screen, const std::vector<LayoutBand>& bands) : screen_(screen), bands_(bands) {}

    void Collect(const engine::Canvas& canvas) {
        std::vector<engine::Canvas::Item> items;
        canvas.CollectGraphics(items);
        for (size_t i = 0; i < items.size(); ++i) {
            engine::Graphic* graphic = items[i].graphic;
            if (graphic->drawColor().a <= 0.01f || !graphic->rectTransform()) continue;
            Element e{graphic->gameObject(), PanelOf(*graphic->gameObject()), &canvas, {}, items[i].clip, i};
            if (auto* text = dynamic_cast<const engine::Text*>(graphic)) {
                if (text->text.empty() || text->renderedSize().x <= 0) continue;
                e.text = text;
                e.screen = ScreenRectOf(canvas, *text->transform(), text->DrawnRect());
            } else if (auto* image = dynamic_cast<const engine::Image*>(graphic)) {
                e.image = image;
                e.screen = canvas.ScreenRect(*graphic->rectTransform());
            } else {
                continue;
            }
            elements_.push_back(e);
        }
        std::vector<engine::Button*> buttons;
        canvas.gameObject()->GetComponentsInChildren(buttons);
        for (const engine::Button* button : buttons) {
            if (!button->isActiveAndEnabled() || !button->gameObject()->rectTransform()) continue;
            Element e{button->gameObject(), PanelOf(*button->gameObject()), &canvas,
                      canvas.ScreenRect(*button->gameObject()->rectTransform()),
                      ClipOf(canvas, *button->gameObject())};
            e.button = button;
            elements_.push_back(e);
        }
    }

    std::vector<std::string> Faults() {
        for (const Element& e : elements_) {
            if (UnderAnotherScreen(e)) continue;
            if (e.text) CheckText(e);
            if (e.text || e.button) CheckPlace(e);
            if (e.button) CheckTouchSize(e);
            if (e.image) CheckBackdrop(e);
        }
        return faults_;
    }

private:
    void Fault(std::string line) {
        if (seen_.insert(line).second) faults_.push_back(std::move(line));
    }

    /// True when an image of another panel drawn later (a screen's backdrop, a popup's dim or
    /// card) lies over all of the element: it is looked at on its own screen, not under another.
    bool UnderAnotherScreen(const Element& e) const {
        const std::optional<Rect> shown = e.Visible();
        if (!shown) return true;
        for (const Element& other : elements_) {
            if (!other.image || other.panel == e.panel || other.image->drawColor().a < DIM_ALPHA) continue;
            const bool later = other.canvas == e.canvas ? other.order > e.order
                                                        : other.canvas->sortingOrder > e.canvas->sortingOrder;
            if (later && other.Visible() && Inside(*shown, *other.Visible(), 0)) return true;
        }
        return false;
    }

    void CheckText(const Element& e) {
        const float scale = e.canvas->scaleFactor();
        const Rect box = e.text->rectTransform()->rect();
        const Rect drawn = e.text->DrawnRect();
        if (!Inside(drawn, box, SLACK_UNITS)) {
            Fault(e.Name() + " overflows its box (" + Size(drawn, 1) + " in " + Size(box, 1) + ")");
        }
        // The ribbon or pill a text sits on: an image of its own element, else its parent's.
        const engine::GameObject* ribbon =
            e.object->GetComponent<engine::Image>() ? e.object : e.object->parent();
        const engine::Image* backing = ribbon ? ribbon->GetComponent<engine::Image>() : nullptr;
        if (ribbon != e.object && backing && backing->isActiveAndEnabled() && ribbon->rectTransform() &&
            !Inside(e.screen, e.canvas->ScreenRect(*ribbon->rectTransform()), SLACK_UNITS * scale)) {
            Fault(e.Name() + " overflows " + ribbon->name + " under it");
        }
        const std::optional<Rect> shown = e.Visible();
        if (!shown) return;
        if (!HasBacking(e, *shown)) Fault(e.Name() + " has no backing: it lies on the street itself");
        for (const Element& other : elements_) {
            if (other.canvas != e.canvas || other.panel != e.panel ||
                (!other.button && other.order <= e.order))
                continue;
            const std::optional<Rect> otherShown = other.Visible();
            if (!otherShown) continue;
            if (other.text && Overlap(*shown, *otherShown, OVERLAP_UNITS * scale)) {
                Fault(e.Name() + " and " + other.object->name + " overlap");
            } else if (other.button && !IsWithin(e.object, other.object) &&
                       Overlap(*shown, *otherShown, OVERLAP_UNITS * scale)) {
                Fault(e.Name() + " lies over the button " + other.object->name);
            } else if (other.image && !IsWithin(other.object, e.object) &&
                       other.image->drawColor().a >= OPAQUE_ALPHA) {
                const std::optional<Rect> covered = Intersection(*shown, *otherShown);
                if (covered &&
                    covered->width * covered->height > HIDDEN_SHARE * shown->width * shown->height) {
                    Fault(e.Name() + " is hidden under " + other.object->name);
                }
            }
        }
    }

    /// True when an image drawn before the text lies under all of it, so it reads on a
    /// known colour and not on whatever of the street passes behind it.
    bool HasBacking(const Element& text, const Rect& shown) const {
        for (const Element& other : elements_) {
            if (!other.image || other.canvas != text.canvas || other.order >= text.order) continue;
            if (other.image->drawColor().a >= OPAQUE_ALPHA && other.Visible() &&
                Inside(shown, *other.Visible(), SLACK_UNITS * text.canvas->scaleFactor())) {
                return true;
            }
        }
        return false;
    }

    void CheckPlace(const Element& e) {
        const std::optional<Rect> shown = e.Visible();
        if (!shown) return;
        if (!Inside(*shown, screen_, 1)) Fault(e.Name() + " leaves the screen");
        for (const LayoutBand& band : bands_) {
            if (IsWithin(e.object, band.owner)) continue;
            if (Overlap(*shown, band.screen, 1)) Fault(e.Name() + " lies under the " + band.name);
        }
    }

    /// A panel's own stretched image (its backdrop, a popup's dim) covers the whole screen:
    /// a strip of the street or the sky beside a navy screen looks unfinished.
    void CheckBackdrop(const Element& e) {
        const engine::RectTransform* rect = e.object->rectTransform();
        if (e.object->parent() != e.panel || e.image->drawColor().a < DIM_ALPHA) return;
        if (rect->anchorMin != engine::Vec2{0, 0} || rect->anchorMax != engine::Vec2{1, 1}) return;
        if (!Inside(screen_, e.screen, 1)) Fault(e.Name() + " leaves a strip of the screen uncovered");
    }

    void CheckTouchSize(const Element& e) {
        const float least = MIN_TOUCH_DP * CANVAS_UNITS_PER_DP * e.canvas->scaleFactor();
        const engine::Graphic* target = e.object->GetComponent<engine::Graphic>();
        const float padding =
            target && target->raycastTarget ? 2 * target->raycastPadding * e.canvas->scaleFactor() : 0;
        const Rect touch{e.screen.x, e.screen.y, e.screen.width + padding, e.screen.height + padding};
        // A scaled-in popup is measured at its settled size: the check looks at the rect.
        if (touch.width + 0.5f < least || touch.height + 0.5f < least) {
            Fault(e.Name() + " takes touches on " + Size(touch, e.canvas->scaleFactor()) +
                  ", less than a finger (" +
                  std::to_string(static_cast<int>(std::ceil(least / e.canvas->scaleFactor()))) +
                  " each way)");
        }
    }

    Rect screen_;
    const std::vector<LayoutBand>& bands_;
    std::vector<Element> elements_;
    std::vector<std::string> faults_;
    std::set<std::string> seen_;
};

}  // namespace

std::vector<std::string> FindLayoutFaults(Rect screen, const std::vector<LayoutBand>& bands) {
    Checker checker(screen, bands);
    engine::Engine::Get().scenes().ForEachLoadedScene([&](const engine::Scene& scene) {
        for (size_t i = 0; i < scene.rootCount(); ++i) {
            const engine::GameObject* root = scene.GetRoot(i);
            if (!root->activeInHierarchy()) continue;
            std::vector<engine::Canvas*> canvases;
            root->GetComponentsInChildren(canvases);
            for (const engine::Canvas* canvas : canvases)
                checker.Collect(*canvas);
        }
    });
    return checker.Faults();
}

}  // namespace app
