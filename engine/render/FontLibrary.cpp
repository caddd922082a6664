/*
 * Renders text into textures with SDL_ttf, opening fonts on demand. RenderText asks Open for a
 * font at one size; Open tries its cache, then loads the file through Bytes and keeps both font
 * and bytes. If SDL_ttf fails to start, RenderText gives null for each request.
 */
#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {

/// The fonts opened so far, by name and pixel size, and the names that failed.
struct FontLibrary::OpenFonts {
    std::filesystem::path root;
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    /// Each font file's bytes, read once for all its sizes: FreeType reads its glyphs as it
    /// needs them, from memory rather than by many small reads of the file.
    std::map<std::string, std::string, std::less<>> files;
    // Holds names without sizes: one failure rules the font out at sizes not yet opened or asked
    // for again, and is logged once.
    std::set<std::string, std::less<>> missing;
    bool ready = false;

    TTF_Font* Open(std::string_view font, int pixelSize) {
        if (!ready || missing.contains(font)) return nullptr;
        // Clamped before the key is made, so sizes 0 and -3 share the entry for 1.
        pixelSize = std::max(1, pixelSize);
        auto key = std::make_pair(std::string(font), pixelSize);
        if (auto found = open.find(key); found != open.end()) return found->second;
        std::filesystem::path file = root / (std::string(font) + ".ttf");
        TTF_Font* opened = nullptr;
        if (const std::string* bytes = Bytes(font, file)) {
            // The stream reads these bytes in place, so they must stay put while the font is open;
            // map entries do not move and none is erased. The 1 hands the stream to SDL_ttf to
            // close.
            opened = TTF_OpenFontRW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1, pixelSize);
        }
        if (!opened) {
            Log::Error("cannot open font " + file.string() + ": " + TTF_GetError());
            missing.emplace(font);
            return nullptr;
        }
        open.emplace(std::move(key), opened);
        return opened;
    }

    /// The file's bytes, or nullptr (with TTF_GetError saying why) when it cannot be read.
    const std::string* Bytes(std::string_view font, const std::filesystem::path& file) {
        if (auto found = files.find(font); found != files.end()) return &found->second;
        FileText read = ReadRegularFile(file, std::numeric_limits<std::size_t>::max());
        if (!read.text) {
            // Sets the reason that Open logs; otherwise an older error could show there.
            TTF_SetError("cannot read the file");
            return nullptr;
        }
        return &files.emplace(std::string(font), std::move(*read.text)).first->second;
    }
};

FontLibrary::FontLibrary(std::filesystem::path assetsRoot) : fonts_(std::make_unique<OpenFonts>()) {
    fonts_->root = std::move(assetsRoot);
    fonts_->ready = TTF_Init() == 0;
    if (!fonts_->ready) Log::Error(std::string("cannot start font rendering: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    // Fonts must close before TTF_Quit, and while the bytes they read from still exist.
    for (auto& [key, font] : fonts_->open)
        TTF_CloseFont(font);
    if (fonts_->ready) TTF_Quit();
}

std::shared_ptr<Texture> FontLibrary::RenderText(std::string_view font, int pixelSize, std::string_view text,
                                                 int wrapWidth, TextLineAlignment alignment) {
    if (text.empty()) return nullptr;
    TTF_Font* opened = fonts_->Open(font, pixelSize);
    if (!opened) return nullptr;
    static constexpr int ALIGN[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER,
                                    TTF_WRAPPED_ALIGN_RIGHT};
    // Alignment is stored in the cached font, which callers share, so it is set before each
    // rendering. The table follows the enum's order.
    TTF_SetFontWrappedAlign(opened, ALIGN[static_cast<int>(alignment)]);
    // A string_view need not end in a null, which the C call needs.
    std::string owned(text);
    // Width 0 breaks only at newlines; a negative one becomes 0, as the unsigned cast would make
    // it huge.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        opened, owned.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(std::max(0, wrapWidth)));
    return Texture::Adopt(surface);
}

}  // namespace engine
