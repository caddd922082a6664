#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Sprite.h"

namespace engine {

class Renderer;
class SkeletonComponent;

/// Draws a skeleton component's visible slots as sprite quads, back to front: what the world
/// and canvas skeleton renderers share. Each sprite name is looked up in the current render
/// system's library the first time it is drawn and kept, so a sprite that does not exist
/// costs one error line and later frames allocate nothing.
class SkeletonDrawer {
public:
    SkeletonDrawer() = default;
    /// A copy starts with no sprites looked up.
    SkeletonDrawer(const SkeletonDrawer&) {}
    SkeletonDrawer& operator=(const SkeletonDrawer&) = delete;

    /// Draws `skeleton` as posed now. `toScreen` maps the space its draw items are placed in
    /// (world or canvas) to screen pixels; `tint` multiplies every slot's colour.
    /// With `slots`, only the slots named there are drawn.
    void Draw(const SkeletonComponent& skeleton, const Affine2D& toScreen, Color tint, SizeInt screen,
              Renderer& renderer, std::span<const std::string> slots = {});

private:
    const Sprite* Find(std::string_view name);

    std::vector<SkeletonDrawItem> items_;                                        ///< reused every frame
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> sprites_;  ///< nullptr: missing
};

}  // namespace engine
