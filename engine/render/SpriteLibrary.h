#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

/// Sprites by name from the assets folder: "Sprites/cat" is <assets>/Sprites/cat.png,
/// a whole-texture sprite named "cat" with its pivot at the centre. Each file is read
/// once and kept for the life of the library; its pixels are decoded when first drawn
/// into pixels (Texture::Open).
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path assetsRoot);

    const std::filesystem::path& root() const { return root_; }
    /// Forgets every cached sprite and reads from `assetsRoot` from now on.
    void SetRoot(std::filesystem::path assetsRoot);

    /// The named sprite, or nullptr after one error line when there is no such file or
    /// the name leaves the assets folder.
    std::shared_ptr<const Sprite> Get(std::string_view name);
    /// Every PNG directly in `folder`, sorted by name; none (and no error) for a missing folder.
    std::vector<std::shared_ptr<const Sprite>> LoadFolder(std::string_view folder);

private:
    std::shared_ptr<const Sprite> Read(const std::string& name);

    std::filesystem::path root_;
    std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> cache_;  ///< nullptr: known missing
};

}  // namespace engine
