#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/data/DataModel.h"

namespace engine {
class GameObject;
}

namespace engine {
class PreferenceStore;
struct SkeletonData;
}

namespace game {

class Object;

/// The persistent data hub: the content catalogue, the player record and the rules over
/// them (DataModel), living for the whole app. Made from the template "DataManager" the
/// first time anything asks for it; the record is read and the whole catalogue loaded
/// before `Instance()` returns.
class DataManager : public engine::Behaviour, public DataModel {
public:
    /// The key of the player record in the preference store.
    static constexpr const char* PLAYER_DATA_KEY = "PlayerData";
    /// The template the manager is made from.
    static constexpr const char* TEMPLATE_PATH = "DataManager";
    /// The folder of the content tables ("Data/UsaLevelData" and the rest).
    static constexpr const char* CONTENT_FOLDER = "Data/";

    static DataManager* Instance();
    /// The manager if it exists already; never makes one.
    static DataManager* Existing() { return instance.Get(); }

    /// Reads the player record and every content table. Broken content stops the app with
    /// one error line naming the file; a record that cannot be read is kept aside under
    /// another key and read from the store's backup, or failing that the game starts from the
    /// defaults. Damaged fields of a record that reads are logged a line each.
    void LoadData();
    /// Writes the player record to the preference store.
    void Save();

    using SpriteTable = std::map<std::string, std::shared_ptr<const engine::Sprite>, std::less<>>;

    /// The template of the level object with that id, or nullptr after the error line
    /// "dont exist npc id {id}".
    const engine::GameObject* GetObject(std::int32_t id) const;
    /// The icon of catalogue item `id`, or nullptr after "Item id {id} do not exist icon".
    std::shared_ptr<const engine::Sprite> GetSprite(std::int32_t id) const;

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
    std::map<std::string, const engine::GameObject*, std::less<>> vfxs, catVfxs, catVfxUIs, petVfxs,
        petVfxUIs;
    /// The pets' skeleton data (folder "Skeletons/Pets"), each file named after its pet item with
    /// "_SkeletonData" appended.
    std::vector<std::shared_ptr<const engine::SkeletonData>> petSkes;
    /// The pet skeleton whose name, less "_SkeletonData", is `petName` less a leading "icon_";
    /// nullptr when there is none.
    std::shared_ptr<const engine::SkeletonData> FindPetSke(std::string_view petName) const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void LoadRecord();
    void ReadRecordFromBackup(engine::PreferenceStore& store, const std::string& damaged,
                              const std::string& why);
    bool LoadContent();
    /// The art, template, effect and sound folders; a missing folder gives an empty table.
    void LoadFolders();
    /// Sprites of `folder` by name less `removed`; nothing without a render system.
    /// Every skeleton of "Skeletons/Pets"; a file that cannot be read is logged and left out.
    void LoadPetSkeletons();
    static void LoadSpriteFolder(std::string_view folder, std::string_view removed, SpriteTable& out);
    /// Level-object templates by id; a bad template or a second use of an id is logged and skipped.
    void LoadObjects();
    /// Templates of `folder` by name less `removed`; a bad template is logged and skipped.
    void LoadEffectFolder(std::string_view folder, std::string_view removed,
                          std::map<std::string, const engine::GameObject*, std::less<>>& out);

    static inline engine::Ref<DataManager> instance;
};

}  // namespace game
