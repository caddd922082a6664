#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/FontLibrary.h"

namespace engine {

/// The texture of one piece of text, drawn again only when what it shows changes (the
/// text, font, pixel size, wrap width or line alignment). Colour is not part of it: text
/// is drawn white and tinted.
class TextCache {
public:
    /// The texture for these settings; nullptr for empty text or a missing font.
    const Texture* Get(FontLibrary& fonts, std::string_view font, int pixelSize, std::string_view text,
                       int wrapWidth, TextLineAlignment alignment);
    /// How many times text was drawn into a texture.
    int renderCount() const { return renderCount_; }

private:
    std::string text_;
    std::string font_;
    int pixelSize_ = 0;
    int wrapWidth_ = 0;
    TextLineAlignment alignment_ = TextLineAlignment::Left;
    bool valid_ = false;
    std::shared_ptr<Texture> texture_;
    int renderCount_ = 0;
};

}  // namespace engine
