#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/render/Texture.h"

namespace engine {

/// Horizontal placement of the lines of a block of text, in the order of AnchorColumn.
enum class TextLineAlignment { Left, Center, Right };

/// Fonts by name from the assets folder ("Fonts/Comfortaa-Bold" is
/// <assets>/Fonts/Comfortaa-Bold.ttf), opened once per pixel size, and the drawing of
/// text with them into textures.
class FontLibrary {
public:
    static constexpr std::string_view DEFAULT_FONT = "Fonts/Comfortaa-Bold";

    explicit FontLibrary(std::filesystem::path assetsRoot);
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// Draws `text` in white on transparent, so a vertex colour tints it. Lines break at
    /// "\n" and, when `wrapWidth` (pixels) is above 0, between words to fit it. nullptr
    /// for empty text, and after one error line per font name for a font that cannot be
    /// opened.
    std::shared_ptr<Texture> RenderText(std::string_view font, int pixelSize, std::string_view text,
                                        int wrapWidth, TextLineAlignment alignment);

private:
    struct OpenFonts;

    std::unique_ptr<OpenFonts> fonts_;
};

}  // namespace engine
