#include "game/ui/ItemPreview.h"

#include "engine/anim/SkeletonGraphic.h"
#include "game/data/DataManager.h"

namespace game {

bool PreviewCatSkin(engine::SkeletonGraphic& cat, const std::string& name) {
    if (!cat.Initialize(true)) return false;
    cat.skeleton().SetSkin(name);
    cat.skeleton().SetSlotsToSetupPose();
    return true;
}

void PreviewPetSkin(engine::SkeletonGraphic& pet, const std::string& name) {
    if (auto skeleton = DataManager::Instance()->FindPetSke(name)) {
        pet.SetSkeletonData(skeleton);
        pet.state().SetAnimation(0, "main", true);
    }
}

}  // namespace game
