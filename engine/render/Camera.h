#pragma once

#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SystemMembership.h"

namespace engine {

class RenderSystem;

/// An orthographic view of the world, centred on its object's position (rotation
/// followed, scale ignored). World y is up; screen pixels have y down from the top-left.
class Camera final : public Component {
public:
    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// What the screen is cleared to before the world is drawn.
    Color backgroundColor{0.07f, 0.09f, 0.2f, 1};

    /// The first camera enabled among those active, or nullptr.
    static Camera* main();

    /// World units to pixels of a screen of `screen` size.
    Affine2D WorldToScreenMatrix(SizeInt screen) const;
    /// Pixels per world unit on a screen of `screen` size.
    float PixelsPerUnit(SizeInt screen) const;

    /// Conversions on the current screen (Screen::width() x Screen::height()).
    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    /// The part of the world in view, ignoring rotation.
    Rect ViewRect() const;

protected:
    void Attach() override;
    void Detach() override;

private:
    friend class RenderSystem;
    SystemMembership<RenderSystem> membership_;
};

}  // namespace engine
