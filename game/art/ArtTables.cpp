/*
 * Fills the art tables from the content folders and then answers lookups in them. LoadArt drives
 * the loaders; most keys come from file names with a folder's usual prefix or suffix removed,
 * while level objects are keyed by a number found inside the template. Templates are held as plain
 * pointers that this code never frees, so they must not outlive the engine's template library,
 * while sprites and skeletons are shared. A bad effect is only logged, but a bad level object
 * stops the game.
 */
#include "game/art/ArtTables.h"

#include <algorithm>
#include <optional>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/data/ContentEnums.h"
#include "game/data/ResourceKey.h"
#include "game/foundation/BrokenContent.h"

namespace game {
namespace {

constexpr std::string_view PET_SKELETON_FOLDER = "Skeletons/Pets";

/// Looks at a component's fields for the level object's number, its `id`.
class ObjectIdField final : public engine::FieldVisitor {
public:
    ObjectIdField() : FieldVisitor(false) {}
    std::optional<std::int32_t> id;

protected:
    // The first integer field named `id` wins, and later ones are ignored. The value is narrowed
    // to 32 bits, the width of the table's key.
    void VisitInteger(std::string_view key, std::int64_t& value, std::int64_t, std::int64_t) override {
        if (key == "id" && !id) id = static_cast<std::int32_t>(value);
    }
    // Other kinds of field are passed over. Since records and sequences are not entered, an `id`
    // nested inside one does not count, nor does one stored as text.
    void VisitBool(std::string_view, bool&) override {}
    void VisitFloat(std::string_view, float&) override {}
    void VisitDouble(std::string_view, double&) override {}
    void VisitString(std::string_view, std::string&) override {}
    void VisitJson(std::string_view, engine::JsonValue&) override {}
    void VisitRecord(std::string_view, const RecordRef&) override {}
    void VisitSequence(std::string_view, const SequenceRef&) override {}
};

/// The number of the level object a template is: the `id` its object component carries.
/// Read through the fields, so that the tables need not know the kinds of objects.
std::optional<std::int32_t> ObjectIdOf(const engine::GameObject& tmpl) {
    // Only components on the root are searched, in order, with a fresh visitor for each. The test
    // is for presence, so an id of 0 is accepted.
    for (size_t i = 0; i < tmpl.componentCount(); ++i) {
        ObjectIdField field;
        tmpl.GetComponentAt(i)->VisitFields(field);
        if (field.id) return field.id;
    }
    return std::nullopt;
}

}  // namespace

void ArtTables::LoadArt() {
    LoadSpriteFolder("IconShop", "", itemsImg);
    // The second argument is cut from the file name to form the key: "USA_farl_buildings" is
    // stored as "USA", the region name used for lookups.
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
        // A failure is logged, but any landmarks already in the list are still used. A region with
        // none gets no key, so lookups must allow for a missing entry.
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

void ArtTables::LoadEffectFolder(std::string_view folder, std::string_view removed, TemplateTable& out) {
    engine::TemplateLibrary& templates = engine::Engine::Get().templates();
    for (const std::string& name : engine::Engine::Get().resources().ListFolder(folder)) {
        std::string error;
        const engine::GameObject* t = templates.Load(std::string(folder) + "/" + name, &error);
        if (!t) {
            engine::Log::Error(error);
            continue;
        }
        // Two files that reduce to the same key share one entry, and the later one listed replaces
        // the earlier.
        out[ResourceKey(name, removed)] = t;
    }
}

void ArtTables::LoadSpriteFolder(std::string_view folder, std::string_view removed, SpriteTable& out) {
    engine::RenderSystem* render = engine::RenderSystem::Current();
    if (!render) return;
    for (std::shared_ptr<const engine::Sprite>& sprite : render->sprites().LoadFolder(folder)) {
        std::string_view name = sprite->name;
        // Keeps what follows the last slash. Without a slash, rfind gives npos, and npos + 1 wraps
        // to 0, so the whole name stays.
        name = name.substr(name.rfind('/') + 1);
        // `name` looks into text owned by the sprite. That is sound here because std::move is only
        // a cast: the key is built before the assignment takes the pointer.
        out[ResourceKey(name, removed)] = std::move(sprite);
    }
}

void ArtTables::LoadObjects() {
    static constexpr std::string_view FOLDER = "Objects";
    engine::TemplateLibrary& templates = engine::Engine::Get().templates();
    // Remembers which file claimed each id, so that a duplicate can be reported with both paths.
    // The first file listed keeps the id.
    std::map<std::int32_t, std::string> files;
    for (const std::string& name : engine::Engine::Get().resources().ListFolder(FOLDER)) {
        std::string path = std::string(FOLDER) + "/" + name;
        std::string error;
        // A street placed without its finish, covers or coins plays on broken: every object of
        // the folder is one a level may place, so one that does not read stops the game.
        const engine::GameObject* t = templates.Load(path, &error);
        if (!t) return StopForBrokenContent(error);
        const std::optional<std::int32_t> id = ObjectIdOf(*t);
        if (!id) return StopForBrokenContent(path + ".json: the root has no Object");
        auto [at, added] = files.emplace(*id, path);
        if (!added) {
            engine::Log::Error(path + ": object id " + std::to_string(*id) + " is already used by " +
                               at->second + "; skipped");
            continue;
        }
        objects[*id] = t;
    }
}

void ArtTables::LoadPetSkeletons() {
    engine::Resources& resources = engine::Engine::Get().resources();
    engine::AnimationSystem* system = engine::AnimationSystem::Current();
    for (const std::string& file : resources.ListFolder(PET_SKELETON_FOLDER)) {
        std::string asset = std::string(PET_SKELETON_FOLDER) + "/" + file;
        // Without an animation system the file is loaded directly instead of through that system's
        // cache, so pet skeletons are available either way.
        auto data = system ? system->skeletonData().Get(asset, resources)
                           : engine::SkeletonDataCache::Load(asset, resources);
        if (data) petSkes.push_back(std::move(data));
    }
}

const engine::GameObject* ArtTables::GetObject(std::int32_t id) const {
    auto found = objects.find(id);
    if (found != objects.end()) return found->second;
    engine::Log::Error("dont exist npc id " + std::to_string(id));
    return nullptr;
}

std::shared_ptr<const engine::SkeletonData> ArtTables::FindPetSke(std::string_view petName) const {
    constexpr std::string_view ICON = "icon_";
    constexpr std::string_view SUFFIX = "_SkeletonData";
    if (petName.starts_with(ICON)) petName.remove_prefix(ICON.size());
    for (const auto& data : petSkes) {
        std::string_view name = data->name;
        // For "icon_Fox", the name sought is "Fox". A skeleton named
        // "Skeletons/Pets/Fox_SkeletonData" loses its first 15 characters here and its suffix on
        // the next line, leaving "Fox", which matches.
        name.remove_prefix(std::min(name.size(), name.rfind('/') + 1));
        if (name.ends_with(SUFFIX)) name.remove_suffix(SUFFIX.size());
        if (name == petName) return data;
    }
    return nullptr;
}

}  // namespace game
