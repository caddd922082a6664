// Every item of the shipped catalogue is shown by its picture: its round icon in the collection, the
// store and the reward screens, and for what the characters wear, the skin the street dresses them in.
// A missing one shows the template's picture or a bare character, so the player would see an item
// that does not look like itself.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineComponents.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/anim/Skin.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleRenderer.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/platform/Resources.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/serial/TemplateLibrary.h"
#include "game/data/Catalogue.h"
#include "game/data/ResourceKey.h"
#include "support/EngineFixture.h"

namespace {

using game::ItemType;

class ItemArt : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        const game::ContentSource source = [&](std::string_view name) {
            return resources.ReadText("Data/" + std::string(name));
        };
        std::string error;
        ASSERT_TRUE(catalogue.LoadTables(source, &error)) << error;
        cat = engine::SkeletonDataCache::Load("Skeletons/cat", resources);
        dog = engine::SkeletonDataCache::Load("Skeletons/dog", resources);
        ASSERT_NE(cat, nullptr);
        ASSERT_NE(dog, nullptr);
    }

    /// The pictures `skin` (nullptr: the default skin alone) draws on `data`'s skeleton, each
    /// checked to exist.
    std::multiset<std::string> Dressed(const std::shared_ptr<const engine::SkeletonData>& data,
                                       std::shared_ptr<const engine::Skin> skin) {
        std::multiset<std::string> sprites;
        engine::Skeleton skeleton(data);
        skeleton.SetSkin(std::move(skin));
        std::vector<engine::SkeletonDrawItem> items;
        skeleton.CollectDrawItems({}, items);
        for (const auto& item : items) {
            EXPECT_NE(art.Get(item.sprite), nullptr) << item.sprite;
            sprites.emplace(item.sprite);
        }
        return sprites;
    }

    /// The watcher as the street dresses it: its own skin with `accessory` layered on top.
    std::shared_ptr<const engine::Skin> Outfit(const std::string& head, const std::string& accessory) {
        auto outfit = std::make_shared<engine::Skin>("custom_skin");
        for (const std::string& half : {head, accessory}) {
            if (auto found = dog->FindSkin(half)) outfit->AddSkin(*found);
        }
        return outfit;
    }

    engine::Resources resources{TIPTOE_ASSETS_DIR};
    engine::SpriteLibrary art{TIPTOE_ASSETS_DIR};
    game::Catalogue catalogue;
    std::shared_ptr<const engine::SkeletonData> cat, dog;
};

TEST_F(ItemArt, EveryItemHasItsIcon) {
    std::set<std::string> icons;
    for (const auto& sprite : art.LoadFolder("IconShop"))
        icons.insert(game::ResourceKey(sprite->name, ""));
    ASSERT_FALSE(catalogue.itemDatas.empty());
    for (const game::ItemData& item : catalogue.itemDatas)
        EXPECT_TRUE(icons.count(item.name)) << item.name << " (" << item.displayname << ") has no icon";
}

TEST_F(ItemArt, EveryCatSkinDressesTheWholeCatInItsOwnPictures) {
    const std::multiset<std::string> first = Dressed(cat, cat->FindSkin("cat_1"));
    ASSERT_FALSE(first.empty());
    std::map<std::multiset<std::string>, std::string> seen;
    for (const game::ItemData& item : catalogue.itemDatas) {
        if (item.type != ItemType::PlayerSkin) continue;
        SCOPED_TRACE(item.name);
        ASSERT_NE(cat->FindSkin(item.name), nullptr) << "the cat has no skin of this name";
        const std::multiset<std::string> dressed = Dressed(cat, cat->FindSkin(item.name));
        EXPECT_EQ(dressed.size(), first.size()) << "a part of the cat is missing or doubled";
        auto [at, fresh] = seen.emplace(dressed, item.name);
        EXPECT_TRUE(fresh) << "dressed exactly as " << at->second;
    }
}

TEST_F(ItemArt, EveryWatcherSkinAndAccessoryShowsOnTheWatcher) {
    const std::multiset<std::string> plain = Dressed(dog, dog->FindSkin("boss_1"));
    ASSERT_FALSE(plain.empty());
    std::map<std::multiset<std::string>, std::string> seen;
    for (const game::ItemData& item : catalogue.itemDatas) {
        SCOPED_TRACE(item.name);
        if (item.type == ItemType::EnermySkin) {
            ASSERT_NE(dog->FindSkin(item.name), nullptr) << "the watcher has no skin of this name";
            const std::multiset<std::string> dressed = Dressed(dog, dog->FindSkin(item.name));
            EXPECT_EQ(dressed.size(), plain.size()) << "a part of the watcher is missing or doubled";
            auto [at, fresh] = seen.emplace(dressed, item.name);
            EXPECT_TRUE(fresh) << "dressed exactly as " << at->second;
        } else if (item.type == ItemType::EnermyAcc) {
            ASSERT_NE(dog->FindSkin(item.name), nullptr) << "the watcher has no accessory of this name";
            const std::multiset<std::string> dressed = Dressed(dog, Outfit("boss_1", item.name));
            EXPECT_EQ(dressed.size(), plain.size() + 1) << "the accessory adds one picture to the watcher";
        }
    }
}

TEST_F(ItemArt, EveryPetHasItsSkeletonDrawnInItsPictures) {
    for (const game::ItemData& item : catalogue.itemDatas) {
        if (item.type != ItemType::Pet) continue;
        SCOPED_TRACE(item.name);
        // The pet controller finds a pet's skeleton by the item's name.
        auto data =
            engine::SkeletonDataCache::Load("Skeletons/Pets/" + item.name + "_SkeletonData", resources);
        ASSERT_NE(data, nullptr) << "no skeleton for the pet";
        EXPECT_GE(Dressed(data, nullptr).size(), 4u) << "a pet has a body, a head and two legs";
    }
}

/// The sprite a particle effect draws: on the street or on a canvas.
std::string EffectSprite(const engine::GameObject& effect) {
    if (auto* r = effect.GetComponentInChildren<engine::ParticleRenderer>(true)) return r->spriteName();
    if (auto* r = effect.GetComponentInChildren<engine::UIParticleRenderer>(true)) return r->spriteName();
    return {};
}

// A cat skin or a pet with an effect wears it from a template found by its name, on the street and
// in the screens' previews; a particle effect puffs at each stride, a trail streams all the time.
TEST_F(ItemArt, EveryItemWithAnEffectHasItsEmittersDrawnInTheirOwnPictures) {
    struct Folder {
        ItemType type;
        const char* name;
        const char* prefix;
    };
    const Folder FOLDERS[] = {{ItemType::PlayerSkin, "CatVfxs", "fx_trail_"},
                              {ItemType::PlayerSkin, "CatVfxsUI", "fx_UI_trail_"},
                              {ItemType::Pet, "PetVfx", "fx_trail_"},
                              {ItemType::Pet, "PetVfxUI", "fx_UI_trail_"}};
    engine::TemplateLibrary templates(resources);
    std::string error;
    int effects = 0;
    for (const game::ItemData& item : catalogue.itemDatas) {
        if (item.fx == game::VFXType::None) continue;
        SCOPED_TRACE(item.name);
        EXPECT_TRUE(item.type == ItemType::PlayerSkin || item.type == ItemType::Pet)
            << "only cats and pets wear effects";
        for (const Folder& folder : FOLDERS) {
            if (folder.type != item.type) continue;
            std::string found;
            for (const std::string& name : resources.ListFolder(folder.name)) {
                if (game::ResourceKey(name, folder.prefix) == item.name)
                    found = std::string(folder.name) + "/" + name;
            }
            ASSERT_FALSE(found.empty()) << "no effect in " << folder.name;
            const engine::GameObject* effect = templates.Load(found, &error);
            ASSERT_NE(effect, nullptr) << error;
            auto* system = effect->GetComponentInChildren<engine::ParticleSystemBase>(true);
            ASSERT_NE(system, nullptr) << found << " has no emitter";
            EXPECT_NE(art.Get(EffectSprite(*effect)), nullptr) << found << " draws no picture";
            EXPECT_TRUE(system->playOnAwake && system->settings().looping)
                << found << " shows as soon as it is worn";
            ++effects;
        }
    }
    EXPECT_GT(effects, 0);
}

}  // namespace
