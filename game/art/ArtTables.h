#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class SkeletonData;
}  // namespace engine

namespace game {

/// What the street, the actors and the screens draw and play, loaded from the content
/// folders: sprites, level-object and effect templates, landmarks, pet skeletons and sound
/// clips, each table keyed as the rest of the game looks it up. A folder that is missing
/// gives an empty table; a file that cannot be read is logged and left out.
class ArtTables {
public:
    using SpriteTable = std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>>;
    using TemplateTable = std::map<std::string, const engine::GameObject*, std::less<>>;

    /// Item icons (folder "IconShop") by item name.
    SpriteTable itemsImg;
    /// Street art by region name ("USA", ...): roads, far backdrops (and "night"), tall
    /// buildings and houses.
    SpriteTable streetBgs, bgs, movingBgs, decos;
    /// Region flags and map previews by region name.
    SpriteTable flags, mapPreviews;
    /// Level-object templates (folder "Objects") by their `id`.
    std::map<std::int32_t, const engine::GameObject*> objects;
    /// Every clip of the folder "AudioClip", by name.
    std::map<std::string, engine::AudioClipPtr, std::less<>> audioClips;
    /// Landmark templates of each region, by the region's name.
    std::map<std::string, std::vector<const engine::GameObject*>, std::less<>> nationalWonders;
    /// Effect templates by name (keys drop the prefixes their folders give them).
    TemplateTable vfxs, catVfxs, catVfxUIs, petVfxs, petVfxUIs;
    /// The pets' skeleton data (folder "Skeletons/Pets"), each file named after its pet item with
    /// "_SkeletonData" appended.
    std::vector<std::shared_ptr<const engine::SkeletonData>> petSkes;

    /// Fills every table from the engine's resources; sprites only with a render system.
    void LoadArt();

    /// The template of the level object with that id, or nullptr after the error line
    /// "dont exist npc id {id}".
    const engine::GameObject* GetObject(std::int32_t id) const;
    /// The pet skeleton whose name, less "_SkeletonData", is `petName` less a leading "icon_";
    /// nullptr when there is none.
    std::shared_ptr<const engine::SkeletonData> FindPetSke(std::string_view petName) const;

private:
    /// Sprites of `folder` by name less `removed`; nothing without a render system.
    static void LoadSpriteFolder(std::string_view folder, std::string_view removed, SpriteTable& out);
    /// Level-object templates by id; a bad template or a second use of an id is logged and skipped.
    void LoadObjects();
    /// Templates of `folder` by name less `removed`; a bad template is logged and skipped.
    static void LoadEffectFolder(std::string_view folder, std::string_view removed, TemplateTable& out);
    /// Every skeleton of "Skeletons/Pets"; a file that cannot be read is logged and left out.
    void LoadPetSkeletons();
};

}  // namespace game
