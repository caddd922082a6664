#pragma once

#include "engine/core/Component.h"
#include "engine/render/DrawContext.h"
#include "engine/render/SystemMembership.h"

namespace engine {

class RenderSystem;

/// A component that draws something each frame. The render system draws the world ones
/// (sprites, meshes, skeletons, particles, text) through the main camera from the lowest
/// sorting order to the highest, farther z before nearer within one order, then the screen
/// ones (canvases) on top, again by sorting order. Ties keep the order in which they were
/// enabled.
class Drawable : public Component {
public:
    enum class Space { World, Screen };

    int sortingOrder = 0;

    virtual Space space() const { return Space::World; }
    /// Draws this frame's picture. Only called while active and enabled.
    virtual void Draw(DrawContext& context) = 0;

protected:
    void Attach() override;
    void Detach() override;

private:
    friend class RenderSystem;
    SystemMembership<RenderSystem> membership_;
};

}  // namespace engine
