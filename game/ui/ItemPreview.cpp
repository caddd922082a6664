/*
 * Dresses the preview skeletons and hangs an item's effect under them. A cat keeps its skeleton
 * and changes skin, while a pet gets other skeleton data; effects are found by item name in
 * DataManager's maps.
 */
#include "game/ui/ItemPreview.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/fx/UIParticleSystem.h"
#include "game/data/DataManager.h"

namespace game {

bool PreviewCatSkin(engine::SkeletonGraphic& cat, const std::string& name) {
    if (!cat.Initialize(true)) return false;
    cat.skeleton().SetSkin(name);
    // Makes the slots take their setup attachments from the new skin instead of keeping those of
    // the former one.
    cat.skeleton().SetSlotsToSetupPose();
    return true;
}

void PreviewPetSkin(engine::SkeletonGraphic& pet, const std::string& name) {
    if (auto skeleton = DataManager::Instance()->FindPetSke(name)) {
        pet.SetSkeletonData(skeleton);
        pet.state().SetAnimation(0, "main", true);
    }
}

engine::UIParticleSystem* AttachPreviewEffect(const ItemData& item, engine::GameObject& preview) {
    const DataManager* data = DataManager::Instance();
    const engine::GameObject* effect = nullptr;
    // `fx` only tells whether the skin has an effect; which one is decided by the item's name.
    if (item.type == ItemType::PlayerSkin && item.fx != VFXType::None) {
        if (auto found = data->catVfxUIs.find(item.name); found != data->catVfxUIs.end())
            effect = found->second;
    } else if (item.type == ItemType::Pet) {
        // Pets' effects are kept under their names without the icon prefix.
        const std::string name = item.name.starts_with("icon_") ? item.name.substr(5) : item.name;
        // "icon_fox" is looked up as "fox", the prefix being 5 characters long.
        if (auto found = data->petVfxUIs.find(name); found != data->petVfxUIs.end()) effect = found->second;
    }
    if (!effect) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*effect, &preview);
    copy->SetActive(true);
    engine::UIParticleSystem* particles = copy->GetComponentInChildren<engine::UIParticleSystem>(true);
    if (particles) particles->Play();
    // Also null when the copy holds no particle system, though the copy then still sits under the
    // preview.
    return particles;
}

}  // namespace game
