#include "game/data/DataManager.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/data/ResourceKey.h"
#include "game/foundation/BrokenContent.h"
#include "game/foundation/PersistentManager.h"
#include "game/play/objects/Object.h"

namespace game {
namespace {

constexpr std::string_view PET_SKELETON_FOLDER = "Skeletons/Pets";

/// "ItemData: key ..." becomes "Data/ItemData.json: key ...", so the line names the file.
std::string NameTheFile(const std::string& error) {
    size_t colon = error.find(':');
    if (colon == std::string::npos || error.find(' ') < colon) return error;
    return DataManager::CONTENT_FOLDER + error.substr(0, colon) + ".json" + error.substr(colon);
}

}  // namespace

DataManager* DataManager::Instance() {
    if (DataManager* current = instance.Get()) return current;
    // The copy's creation step stores it and loads everything before this returns.
    CreatePersistent<DataManager>(TEMPLATE_PATH);
    return instance.Get();
}

void DataManager::Awake() {
    // Stored first: anything LoadData reaches that asks for the manager must find this one.
    instance = this;
    LoadData();
}

void DataManager::Start() {
    SetDataAchievement();
}

void DataManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void DataManager::OnApplicationQuit() {
    Save();
}

void DataManager::LoadData() {
    LoadRecord();
    if (!LoadContent()) return;
    LoadFolders();
    UpdateLoginDay(engine::Engine::Get().clock().Now().dayOfYear);
    AddStartingItems();
}

void DataManager::LoadRecord() {
    engine::PreferenceStore* store = engine::Engine::Get().preferences();
    std::optional<std::string> stored;
    if (store && store->HasKey(PLAYER_DATA_KEY)) stored = store->GetString(PLAYER_DATA_KEY);
    std::vector<std::string> problems;
    const RecordStatus status = LoadPlayerRecord(stored, problems);
    if (status == RecordStatus::Unreadable) {
        ReadRecordFromBackup(*store, *stored, problems.front());
    } else {
        for (const std::string& problem : problems) engine::Log::Error(problem);
    }
    if (status == RecordStatus::FirstRun) Save();
}

// Never lose what the player had: the damaged text stays in the store for a later look, the
// record comes from the backup when that reads, and the backup, the last good copy, is not
// replaced by the damaged file at the next save.
void DataManager::ReadRecordFromBackup(engine::PreferenceStore& store, const std::string& damaged,
                                       const std::string& why) {
    const std::string aside = std::string(PLAYER_DATA_KEY) + ".unreadable-" +
                              std::to_string(engine::Engine::Get().clock().UnixSeconds());
    store.SetString(aside, damaged);
    store.KeepBackupAtNextSave();
    std::vector<std::string> problems;
    if (LoadPlayerRecord(store.GetBackupString(PLAYER_DATA_KEY), problems) == RecordStatus::Loaded) {
        engine::Log::Error(why + " (kept as " + aside + ", read from the backup)");
        for (const std::string& problem : problems) engine::Log::Error(problem);
        return;
    }
    playerData = PlayerData();
    engine::Log::Error(why + " (kept as " + aside + ", starting from the defaults)");
    Save();
}

bool DataManager::LoadContent() {
    const engine::Resources& resources = engine::Engine::Get().resources();
    ContentSource source = [&resources](std::string_view name) {
        return resources.ReadText(std::string(CONTENT_FOLDER) + std::string(name));
    };
    std::string error;
    if (!LoadTables(source, &error)) {
        StopForBrokenContent(NameTheFile(error));
        return false;
    }
    return true;
}

void DataManager::LoadEffectFolder(std::string_view folder, std::string_view removed,
                                   std::map<std::string, const engine::GameObject*, std::less<>>& out) {
    engine::TemplateLibrary& templates = engine::Engine::Get().templates();
    for (const std::string& name : engine::Engine::Get().resources().ListFolder(folder)) {
        std::string error;
        const engine::GameObject* t = templates.Load(std::string(folder) + "/" + name, &error);
        if (!t) {
            engine::Log::Error(error);
            continue;
        }
        out[ResourceKey(name, removed)] = t;
    }
}

void DataManager::LoadSpriteFolder(std::string_view folder, std::string_view removed, SpriteTable& out) {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!render) return;
    for (std::shared_ptr<const engine::Sprite>& sprite : render->sprites().LoadFolder(folder)) {
        std::string_view name = sprite->name;
        name = name.substr(name.rfind('/') + 1);
        out[ResourceKey(name, removed)] = std::move(sprite);
    }
}

void DataManager::LoadObjects() {
    static constexpr std::string_view FOLDER = "Objects";
    engine::TemplateLibrary& templates = engine::Engine::Get().templates();
    std::map<std::int32_t, std::string> files;
    for (const std::string& name : engine::Engine::Get().resources().ListFolder(FOLDER)) {
        std::string path = std::string(FOLDER) + "/" + name;
        std::string error;
        const engine::GameObject* t = templates.Load(path, &error);
        if (!t) {
            engine::Log::Error(error);
            continue;
        }
        const Object* object = t->GetComponent<Object>();
        if (!object) continue;
        auto [at, added] = files.emplace(object->id, path);
        if (!added) {
            engine::Log::Error(path + ": object id " + std::to_string(object->id) + " is already used by " +
                               at->second + "; skipped");
            continue;
        }
        objects[object->id] = t;
    }
}

const engine::GameObject* DataManager::GetObject(std::int32_t id) const {
    auto found = objects.find(id);
    if (found != objects.end()) return found->second;
    engine::Log::Error("dont exist npc id " + std::to_string(id));
    return nullptr;
}

std::shared_ptr<const engine::Sprite> DataManager::GetSprite(std::int32_t id) const {
    if (const ItemData* item = FindItem(id)) {
        auto found = itemsImg.find(item->name);
        if (found != itemsImg.end()) return found->second;
    }
    engine::Log::Error("Item id " + std::to_string(id) + " do not exist icon");
    return nullptr;
}

void DataManager::LoadFolders() {
    LoadSpriteFolder("IconShop", "", itemsImg);
    LoadSpriteFolder("Roads", "_farl_buildings", streetBgs);
    LoadSpriteFolder("Bgs", "_farl_buildings", bgs);
    LoadSpriteFolder("MovingBgs", "_tall_buildings", movingBgs);
    LoadSpriteFolder("Decos", "_houses", decos);
    LoadObjects();
    engine::TemplateLibrary& templates = engine::Engine::Get().templates();
    for (MapRegion region : MAP_REGIONS) {
        std::string regionName(MapRegionName(region));
        std::vector<const engine::GameObject*> landmarks;
        std::string error;
        if (!templates.LoadFolder("NationalWonders/" + regionName, landmarks, &error))
            engine::Log::Error(error);
        if (!landmarks.empty()) nationalWonders[regionName] = std::move(landmarks);
    }
    LoadSpriteFolder("Flags", "", flags);
    LoadSpriteFolder("MapPreviews", "", mapPreviews);
    LoadEffectFolder("Vfxs", "", vfxs);
    LoadEffectFolder("CatVfxs", "fx_trail_", catVfxs);
    LoadEffectFolder("CatVfxsUI", "fx_UI_trail_", catVfxUIs);
    LoadEffectFolder("PetVfx", "fx_trail_", petVfxs);
    LoadEffectFolder("PetVfxUI", "fx_UI_trail_", petVfxUIs);
    LoadPetSkeletons();
    if (engine::AudioSystem* audio = engine::AudioSystem::Current()) {
        for (engine::AudioClipPtr& clip : audio->LoadFolder("AudioClip"))
            audioClips[clip->name()] = clip;
    }
}

void DataManager::LoadPetSkeletons() {
    engine::Resources& resources = engine::Engine::Get().resources();
    engine::AnimationSystem* system = engine::AnimationSystem::Current();
    for (const std::string& file : resources.ListFolder(PET_SKELETON_FOLDER)) {
        std::string asset = std::string(PET_SKELETON_FOLDER) + "/" + file;
        auto data = system ? system->skeletonData().Get(asset, resources)
                           : engine::SkeletonDataCache::Load(asset, resources);
        if (data) petSkes.push_back(std::move(data));
    }
}

std::shared_ptr<const engine::SkeletonData> DataManager::FindPetSke(std::string_view petName) const {
    constexpr std::string_view ICON = "icon_";
    constexpr std::string_view SUFFIX = "_SkeletonData";
    if (petName.starts_with(ICON)) petName.remove_prefix(ICON.size());
    for (const auto& data : petSkes) {
        std::string_view name = data->name;
        name.remove_prefix(std::min(name.size(), name.rfind('/') + 1));
        if (name.ends_with(SUFFIX)) name.remove_suffix(SUFFIX.size());
        if (name == petName) return data;
    }
    return nullptr;
}

void DataManager::Save() {
    engine::PreferenceStore* store = engine::Engine::Get().preferences();
    if (!store) return;
    store->SetString(PLAYER_DATA_KEY, PlayerRecordText());
    store->Save();
}

}  // namespace game
