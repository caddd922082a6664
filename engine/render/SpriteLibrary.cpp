/*
 * Turns names into sprites by checking the name, finding the PNG under the root and wrapping its
 * texture. Get goes to disk only for names not yet in the cache, and LoadFolder only gathers names
 * and passes them through Get, so both hand out the same sprite objects.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <system_error>

#include "engine/platform/Log.h"

namespace engine {
namespace {

constexpr std::string_view EXTENSION = ".png";

/// Names are relative paths inside the assets folder.
bool IsContentName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.front() == '\\') return false;
    std::filesystem::path path{std::string(name)};
    // Compares whole path components, so "a/../b" is refused while "a..b" passes.
    return std::none_of(path.begin(), path.end(), [](const auto& part) { return part == ".."; });
}

}  // namespace

SpriteLibrary::SpriteLibrary(std::filesystem::path assetsRoot) : root_(std::move(assetsRoot)) {}

void SpriteLibrary::SetRoot(std::filesystem::path assetsRoot) {
    root_ = std::move(assetsRoot);
    // Cached names, misses included, belong to the old root. Sprites already handed out live on
    // through their shared_ptr.
    cache_.clear();
}

std::shared_ptr<const Sprite> SpriteLibrary::Get(std::string_view name) {
    auto found = cache_.find(name);
    // A null result is stored too, so a missing file is looked for once, though the line below
    // logs on every request.
    if (found == cache_.end()) found = cache_.emplace(std::string(name), Read(std::string(name))).first;
    if (!found->second) Log::Error("sprite not found: " + std::string(name));
    return found->second;
}

std::shared_ptr<const Sprite> SpriteLibrary::Read(const std::string& name) {
    if (!IsContentName(name)) return nullptr;
    // Appended as text because replacing the extension would turn "cat.v2" into "cat.png".
    std::filesystem::path file = root_ / (name + std::string(EXTENSION));
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    std::shared_ptr<Texture> texture = Texture::Open(file);
    return Sprite::Create(std::move(texture), {}, {0.5f, 0.5f},
                          std::filesystem::path(name).filename().string());
}

std::vector<std::shared_ptr<const Sprite>> SpriteLibrary::LoadFolder(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    if (IsContentName(folder)) {
        // With `ec`, a folder that cannot be opened gives an end iterator and the loop is skipped.
        for (const auto& entry : std::filesystem::directory_iterator(root_ / std::string(folder), ec)) {
            const std::filesystem::path& path = entry.path();
            if (entry.is_regular_file(ec) && path.extension() == EXTENSION &&
                path.stem().string()[0] != '.') {
                names.push_back(std::string(folder) + "/" + path.stem().string());
            }
        }
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<const Sprite>> sprites;
    for (const std::string& name : names) {
        if (auto sprite = Get(name)) sprites.push_back(std::move(sprite));
    }
    return sprites;
}

}  // namespace engine
