#pragma once

#include <string>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextAnchor.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A label: text drawn with a font from the assets, placed in the element's rectangle by
/// `alignment`. Lines break at "\n" and, with Wrap, between words at the rectangle's
/// width; text taller than the rectangle spills over it. The drawn texture is kept until
/// the text, font, size, width or canvas scale changes.
class Text : public Graphic {
public:
    enum class HorizontalWrapMode { Wrap, Overflow };

    std::string text;
    std::string font{FontLibrary::DEFAULT_FONT};
    /// Height of the font in canvas units.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;

    /// Template fields: "text", "font", "fontSize", "alignment" (TextAnchor, 0 upper left to
    /// 8 lower right), "horizontalOverflow" (0 wrap, 1 overflow), and the graphic's.
    void VisitFields(FieldVisitor& v) override;

    /// The size the text took when last drawn, in canvas units.
    Vec2 renderedSize() const { return renderedSize_; }
    /// Where the last drawn text lands in the element's own space: its rendered size placed
    /// in the rectangle by `alignment`. It may reach past the rectangle when the text is too big.
    Rect DrawnRect() const;
    const TextCache& cache() const { return cache_; }

    void DrawGraphic(const CanvasDrawContext& context) override;

private:
    TextCache cache_;
    Vec2 renderedSize_;
};

}  // namespace engine
