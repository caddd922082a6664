#include "engine/render/FontLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {

FontLibrary::FontLibrary(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)), ready_(TTF_Init() == 0) {
    if (!ready_) Log::Error(std::string("cannot start font rendering: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

TTF_Font* FontLibrary::Open(std::string_view font, int pixelSize) {
    if (!ready_ || missing_.contains(font)) return nullptr;
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_pair(std::string(font), pixelSize);
    if (auto found = open_.find(key); found != open_.end()) return found->second;
    std::filesystem::path file = root_ / (std::string(font) + ".ttf");
    TTF_Font* opened = TTF_OpenFont(file.string().c_str(), pixelSize);
    if (!opened) {
        Log::Error("cannot open font " + file.string() + ": " + TTF_GetError());
        missing_.emplace(font);
        return nullptr;
    }
    open_.emplace(std::move(key), opened);
    return opened;
}

std::shared_ptr<Texture> FontLibrary::RenderText(std::string_view font, int pixelSize, std::string_view text,
                                                 int wrapWidth, TextLineAlignment alignment) {
    if (text.empty()) return nullptr;
    TTF_Font* opened = Open(font, pixelSize);
    if (!opened) return nullptr;
    static constexpr int ALIGN[] = {TTF_WRAPPED_ALIGN_LEFT, TTF_WRAPPED_ALIGN_CENTER, TTF_WRAPPED_ALIGN_RIGHT};
    TTF_SetFontWrappedAlign(opened, ALIGN[static_cast<int>(alignment)]);
    std::string owned(text);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(opened, owned.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(0, wrapWidth)));
    return Texture::Adopt(surface);
}

int FontLibrary::LineHeight(std::string_view font, int pixelSize) {
    TTF_Font* opened = Open(font, pixelSize);
    return opened ? TTF_FontLineSkip(opened) : 0;
}

}  // namespace engine
