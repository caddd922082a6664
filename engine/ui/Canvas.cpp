/*
 * Lays out a tree of interface elements, lists its graphics with their clips and draws them.
 * FindNodes flattens the active hierarchy into nodes_, parents first, and caches it until the
 * structure version changes; Layout, CollectGraphics and Draw then walk that flat list instead of
 * the tree. Layout must run before coordinates are converted or graphics collected for use,
 * because it sets the screen size, the scale and the element poses they depend on. Draw does so
 * itself, then collects and draws in order.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectMask.h"

namespace engine {
namespace {

// No clip yet means unlimited, so `b` stands alone. For rectangles that do not meet, the high
// corner is raised to the low one: x 0..10 with 20..30 gives 20..20, a width of 0 and not -10.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
    if (!a) return b;
    Vec2 low{std::max(a->x, b.x), std::max(a->y, b.y)};
    Vec2 high{std::min(a->max().x, b.max().x), std::min(a->max().y, b.max().y)};
    return Rect::MinMax(low, {std::max(low.x, high.x), std::max(low.y, high.y)});
}

// Rounds outwards so that partly covered edge pixels stay visible: x from 10.4 to 20.2 becomes 10
// to 21, a width of 11.
RectInt ToPixels(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.max().x)), y1 = static_cast<int>(std::ceil(r.max().y));
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("referenceResolution", referenceResolution);
    v.Field("sortingOrder", sortingOrder);
}

// The smaller ratio makes the whole reference fit. A 2160 x 4800 screen on 1080 x 1920 gives
// min(2, 2.5) = 2, and size() is then 1080 x 2400 units. A reference without a positive width and
// height falls back to one pixel per unit.
float Canvas::ScaleFactorFor(SizeInt screen, Vec2 reference) {
    if (reference.x <= 0 || reference.y <= 0) return 1;
    return std::min(screen.width / reference.x, screen.height / reference.y);
}

Vec2 Canvas::size() const {
    return scale_ > 0 ? Vec2{screen_.width / scale_, screen_.height / scale_} : Vec2{};
}

void Canvas::Attach() {
    Drawable::Attach();
    RenderSystem* system = RenderSystem::Current();
    // With no render system yet, the design size stands in until a later layout brings the real
    // one.
    Layout(system ? system->screenSize() : SizeInt{Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT});
}

void Canvas::Layout(SizeInt screen) {
    RectTransform* root = gameObject()->rectTransform();
    if (!root) {
        if (!reportedNoRect_) Log::Error("canvas " + gameObject()->name + " has no rect transform");
        reportedNoRect_ = true;
        return;
    }
    // Both are stored before size() is called below, since it divides one by the other. The early
    // return above leaves them as they were.
    screen_ = screen;
    scale_ = ScaleFactorFor(screen, referenceResolution);
    root->anchorMin = root->anchorMax = root->pivot = {0.5f, 0.5f};
    root->anchoredPosition = {};
    root->sizeDelta = size();
    // With the pivot in the middle, placing it at half the screen makes the canvas span from 0 to
    // the screen size in world pixels. The z is kept.
    root->SetLocalPosition({screen.width * 0.5f, screen.height * 0.5f, root->localPosition().z});
    root->SetLocalRotation(0);
    root->SetLocalScale({scale_, scale_, 1});
    FindNodes();
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        // The canvas's own object was placed above.
        if (i > 0 && node.rect) node.rect->ApplyLayout();
        // Controllers run right after their own element is placed and before its children are
        // reached, so children are laid out against the final parent size. Whether one is enabled
        // is checked here, as the cached list also holds disabled ones.
        for (uint32_t c = node.firstController; c < node.controllerEnd; ++c) {
            if (controllers_[c].component->isActiveAndEnabled()) controllers_[c].controller->SetLayout();
        }
    }
}

void Canvas::FindNodes() const {
    if (nodesVersion_ == GameObject::StructureVersion()) return;
    nodesVersion_ = GameObject::StructureVersion();
    nodes_.clear();
    controllers_.clear();
    graphics_.clear();
    AddNode(*gameObject(), -1);
}

// Appends the object's controllers, graphics and node before going into its children, which keeps
// its index ranges contiguous and puts a parent ahead of its descendants. The parent is an index
// because nodes_ may reallocate as it grows.
void Canvas::AddNode(GameObject& object, int parent) const {
    const int index = static_cast<int>(nodes_.size());
    Node node{object.rectTransform(), parent, nullptr, 0, 0, 0, 0};
    node.firstController = static_cast<uint32_t>(controllers_.size());
    // One pass per role puts controllers that size the element ahead of those that place children
    // in it, whatever the component order.
    for (auto role : {ILayoutController::Role::SizesSelf, ILayoutController::Role::PlacesChildren}) {
        for (size_t i = 0; i < object.componentCount(); ++i) {
            Component* c = object.GetComponentAt(i);
            auto* controller = dynamic_cast<ILayoutController*>(c);
            if (controller && controller->layoutRole() == role) controllers_.push_back({c, controller});
        }
    }
    node.controllerEnd = static_cast<uint32_t>(controllers_.size());
    node.firstGraphic = static_cast<uint32_t>(graphics_.size());
    for (size_t i = 0; i < object.componentCount(); ++i) {
        if (auto* graphic = dynamic_cast<Graphic*>(object.GetComponentAt(i))) graphics_.push_back(graphic);
    }
    node.graphicEnd = static_cast<uint32_t>(graphics_.size());
    if (node.rect) node.mask = object.GetComponent<RectMask>();
    nodes_.push_back(node);
    for (size_t i = 0; i < object.childCount(); ++i) {
        GameObject& child = *object.GetChild(i);
        if (child.activeSelf()) AddNode(child, index);
    }
}

void Canvas::CollectGraphics(std::vector<Item>& out) const {
    out.clear();
    if (!gameObject()->activeInHierarchy()) return;
    FindNodes();
    clips_.resize(nodes_.size());
    for (size_t i = 0; i < nodes_.size(); ++i) {
        const Node& node = nodes_[i];
        // The parent's entry is already filled in for this pass, because parents come first in
        // nodes_.
        std::optional<Rect> clip = node.parent < 0 ? std::nullopt : clips_[static_cast<size_t>(node.parent)];
        for (uint32_t g = node.firstGraphic; g < node.graphicEnd; ++g) {
            if (graphics_[g]->isActiveAndEnabled()) out.push_back({graphics_[g], clip});
        }
        // Narrowed only after the node's own graphics were added, so a mask clips its descendants
        // and not the graphics on its own object.
        if (node.mask && node.mask->isActiveAndEnabled()) clip = Intersect(clip, ScreenRect(*node.rect));
        clips_[i] = clip;
    }
}

// The flip is its own inverse, which is why both directions share a formula: at a height of 1920,
// y 100 becomes 1820 and 1820 becomes 100.
Vec2 Canvas::ScreenToWorld(Vec2 p) const {
    return {p.x, screen_.height - p.y};
}

Vec2 Canvas::WorldToScreen(Vec2 p) const {
    return {p.x, screen_.height - p.y};
}

// The y flip swaps top and bottom and an element may be rotated, so the bounds are taken over all
// four corners.
Rect Canvas::ScreenRect(const RectTransform& element) const {
    Vec2 corners[4];
    element.GetWorldCorners(corners);
    Vec2 low = WorldToScreen(corners[0]), high = low;
    for (Vec2 c : corners) {
        Vec2 s = WorldToScreen(c);
        low = {std::min(low.x, s.x), std::min(low.y, s.y)};
        high = {std::max(high.x, s.x), std::max(high.y, s.y)};
    }
    return Rect::MinMax(low, high);
}

void Canvas::Draw(DrawContext& context) {
    Layout(context.screen);
    CollectGraphics(items_);
    // The matrix does the same flip as WorldToScreen: y becomes height - y.
    CanvasDrawContext canvas{context.renderer, context.screen,
                             Affine2D{1, 0, 0, -1, 0, static_cast<float>(context.screen.height)}, scale_};
    std::optional<RectInt> currentClip;
    for (const Item& item : items_) {
        std::optional<RectInt> clip;
        if (item.clip) {
            clip = ToPixels(*item.clip);
            if (clip->width <= 0 || clip->height <= 0) continue;
        }
        // The renderer is told only when the clip differs from the previous graphic's, so
        // neighbours under one mask share a single call.
        if (clip != currentClip) {
            context.renderer.SetClipRect(clip ? &*clip : nullptr);
            currentClip = clip;
        }
        item.graphic->DrawGraphic(canvas);
    }
    // Lifts the last clip so that it does not carry over to whatever is drawn after this canvas.
    if (currentClip) context.renderer.SetClipRect(nullptr);
}

}  // namespace engine
