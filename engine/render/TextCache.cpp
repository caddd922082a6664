/*
 * Keeps the last rendered text texture together with the settings it was made from, and renders
 * again when one of them differs.
 */
#include "engine/render/TextCache.h"

namespace engine {

const Texture* TextCache::Get(FontLibrary& fonts, std::string_view font, int pixelSize, std::string_view text,
                              int wrapWidth, TextLineAlignment alignment) {
    bool same = valid_ && text == text_ && font == font_ && pixelSize == pixelSize_ &&
                wrapWidth == wrapWidth_ && alignment == alignment_;
    if (!same) {
        text_ = text;
        font_ = font;
        pixelSize_ = pixelSize;
        wrapWidth_ = wrapWidth;
        alignment_ = alignment;
        // Set whatever RenderText returns, so a null result is also kept until a setting changes.
        valid_ = true;
        texture_ = fonts.RenderText(font, pixelSize, text, wrapWidth, alignment);
        ++renderCount_;
    }
    return texture_.get();
}

}  // namespace engine
