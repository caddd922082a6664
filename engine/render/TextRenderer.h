#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextCache.h"

namespace engine {

/// Text in the world at its object's pose. `alignment` says which point of the text's box
/// sits on the object's position; lines break only at "\n". Drawn at the pixel size it
/// shows at, again only when the text, font, size or zoom changes.
class TextRenderer final : public Drawable {
public:
    std::string text;
    std::string font{FontLibrary::DEFAULT_FONT};
    /// Height of the font in world units.
    float fontSize = 0.5f;
    Color color = Color::White();
    TextAnchor alignment = TextAnchor::MiddleCenter;

    const TextCache& cache() const { return cache_; }

    void Draw(DrawContext& context) override;

private:
    TextCache cache_;
};

}  // namespace engine
