#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/Texture.h"

struct _TTF_Font;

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
    /// Height of one line in pixels, or 0 when the font cannot be opened.
    int LineHeight(std::string_view font, int pixelSize);

private:
    _TTF_Font* Open(std::string_view font, int pixelSize);

    std::filesystem::path root_;
    std::map<std::pair<std::string, int>, _TTF_Font*> open_;
    std::set<std::string, std::less<>> missing_;
    bool ready_;
};

}  // namespace engine
