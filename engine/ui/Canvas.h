#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Drawable.h"

namespace engine {

class Component;
class GameObject;
class Graphic;
class ILayoutController;
class RectMask;
class RectTransform;

/// The root of a user interface, drawn over the world. Placed on a root object with a
/// RectTransform. It is laid out in canvas units on a reference resolution of 1080 x 1920,
/// scaled to fit the screen: the reference always fits whole, and on a screen of another
/// shape the canvas grows along the longer side. Its world space is screen pixels with the
/// origin at the bottom-left, y up; each element's world matrix maps into it. The canvas
/// owns its root's pose: it sets the root's position, scale and size on every layout.
class Canvas final : public Drawable {
public:
    static constexpr Vec2 REFERENCE_RESOLUTION{1080, 1920};

    /// A graphic to draw, with the screen rectangle (pixels, y down) that masks above it
    /// allow it; none when nothing clips it.
    struct Item {
        Graphic* graphic;
        std::optional<Rect> clip;
    };

    Vec2 referenceResolution = REFERENCE_RESOLUTION;

    /// Screen pixels per canvas unit on a screen of `screen` size.
    static float ScaleFactorFor(SizeInt screen, Vec2 referenceResolution);

    /// Template fields: "referenceResolution", "sortingOrder".
    void VisitFields(FieldVisitor& v) override;

    Space space() const override { return Space::Screen; }

    /// Covers a screen of `screen` pixels and lays out every active element, parents
    /// before children. Run before each draw and each pointer event. Which elements,
    /// layout controllers and graphics there are is found again only after the hierarchy
    /// changed (GameObject::StructureVersion), not on every layout.
    void Layout(SizeInt screen);
    /// From the last layout: pixels per canvas unit, the canvas size in canvas units, and
    /// the screen it covers.
    float scaleFactor() const { return scale_; }
    Vec2 size() const;
    SizeInt screen() const { return screen_; }

    /// The active and enabled graphics in drawing order.
    void CollectGraphics(std::vector<Item>& out) const;

    /// Between screen pixels (y down) and canvas world space (y up).
    Vec2 ScreenToWorld(Vec2 screenPoint) const;
    Vec2 WorldToScreen(Vec2 worldPoint) const;
    /// The screen rectangle (pixels, y down) around an element, as last laid out.
    Rect ScreenRect(const RectTransform& element) const;

    void Draw(DrawContext& context) override;

protected:
    /// Lays out at once, so sizes read before the first frame are already the screen's.
    void Attach() override;

private:
    /// An element with its own self active, in the order layout and drawing visit them
    /// (parents first), with what it holds.
    struct Node {
        RectTransform* rect;
        int parent;  ///< index in nodes_; -1 for the canvas's own object
        RectMask* mask;
        uint32_t firstController, controllerEnd;  ///< in controllers_: those that size it, then those that place children
        uint32_t firstGraphic, graphicEnd;        ///< in graphics_
    };
    struct Controller {
        Component* component;
        ILayoutController* controller;
    };

    /// Brings nodes_ up to date with the hierarchy.
    void FindNodes() const;
    void AddNode(GameObject& object, int parent) const;

    mutable std::vector<Node> nodes_;
    mutable std::vector<Controller> controllers_;
    mutable std::vector<Graphic*> graphics_;
    mutable uint64_t nodesVersion_ = UINT64_MAX;  ///< the structure version nodes_ was found at
    mutable std::vector<std::optional<Rect>> clips_;  ///< scratch: what masks leave of each node's children

    float scale_ = 1;
    SizeInt screen_{static_cast<int>(REFERENCE_RESOLUTION.x), static_cast<int>(REFERENCE_RESOLUTION.y)};
    std::vector<Item> items_;  ///< reused every frame
    bool reportedNoRect_ = false;
};

}  // namespace engine
