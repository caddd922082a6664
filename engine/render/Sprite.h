#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"

namespace engine {

/// A region of a texture drawn as one picture. Shared and immutable: components hold
/// it by shared_ptr, and so keep its texture alive.
struct Sprite {
    /// Pixels per world unit for world sprites; on a canvas one pixel is one canvas unit.
    static constexpr float DEFAULT_PIXELS_PER_UNIT = 100;

    std::string name;
    std::shared_ptr<Texture> texture;
    /// The picture's pixels in the texture, origin at the texture's top-left.
    RectInt region;
    /// The point the sprite is placed by, as a fraction of the region, (0, 0) bottom-left.
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = DEFAULT_PIXELS_PER_UNIT;

    /// A sprite of `region` of `texture`; the whole texture when `region` is empty.
    static std::shared_ptr<const Sprite> Create(std::shared_ptr<Texture> texture, RectInt region = {},
                                                Vec2 pivot = {0.5f, 0.5f}, std::string name = {});

    /// Size of the region in pixels.
    Vec2 pixelSize() const { return {static_cast<float>(region.width), static_cast<float>(region.height)}; }
};

}  // namespace engine
