/*
 * Holds the live pose of one skeleton and turns it into draw items. Building from data makes one
 * bone and one slot per data entry, index for index, in the setup pose. After local values change,
 * UpdateWorldTransform must run before CollectDrawItems, which uses the stored matrices as they
 * are. Attachments stay names until they are looked up, so a new skin shows at the next collection
 * without posing again.
 */
#include "engine/anim/Skeleton.h"

#include "engine/platform/Log.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    if (!data_) return;
    bones_.resize(data_->bones.size());
    // These pointers reach into the data's own vectors; data_ shares ownership, which keeps them
    // valid.
    for (size_t i = 0; i < bones_.size(); ++i)
        bones_[i].data = &data_->bones[i];
    slots_.resize(data_->slots.size());
    for (size_t i = 0; i < slots_.size(); ++i)
        slots_[i].data = &data_->slots[i];
    SetToSetupPose();
    UpdateWorldTransform();
}

Bone* Skeleton::FindBone(std::string_view name) {
    for (Bone& bone : bones_) {
        if (bone.data->name == name) return &bone;
    }
    return nullptr;
}

Slot* Skeleton::FindSlot(std::string_view name) {
    for (Slot& slot : slots_) {
        if (slot.data->name == name) return &slot;
    }
    return nullptr;
}

// True means the name was found, even if that skin was already worn.
bool Skeleton::SetSkin(std::string_view skinName) {
    if (!data_) {
        Log::Error("Skeleton has no data: cannot wear skin \"" + std::string(skinName) + "\"");
        return false;
    }
    std::shared_ptr<const Skin> found = data_->FindSkin(skinName);
    if (!found) {
        Log::Error(data_->name + ": no skin \"" + std::string(skinName) + "\"");
        return false;
    }
    skin_ = std::move(found);
    return true;
}

void Skeleton::SetSkin(std::shared_ptr<const Skin> skin) {
    skin_ = std::move(skin);
}

const SpriteAttachment* Skeleton::GetAttachment(size_t slot, std::string_view name) const {
    if (name.empty() || !data_) return nullptr;
    if (skin_) {
        // A miss here falls through to the default skin, so a worn skin need hold only what
        // differs from it.
        if (const SpriteAttachment* found = skin_->GetAttachment(slot, name)) return found;
    }
    return data_->defaultSkin->GetAttachment(slot, name);
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& d = *bone.data;
        bone.x = d.x;
        bone.y = d.y;
        bone.rotation = d.rotation;
        bone.scaleX = d.scaleX;
        bone.scaleY = d.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots_) {
        slot.attachment = slot.data->attachment;
        slot.color = slot.data->color;
    }
}

void Skeleton::UpdateWorldTransform() {
    // A single pass works only because parents come before their children in the array; otherwise
    // a child would use its parent's previous matrix.
    for (Bone& bone : bones_) {
        Affine2D local = Affine2D::TRS({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
        const int parent = bone.data->parent;
        // A negative parent marks a root. With an unrotated root at x 10 and scale 2, a child at
        // local x 3 lands at 10 + 2 * 3 = 16.
        bone.world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
    }
}

void Skeleton::CollectDrawItems(const Affine2D& toWorld, std::vector<SkeletonDrawItem>& out) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        const Slot& slot = slots_[i];
        if (slot.color.a <= 0) continue;
        const SpriteAttachment* attachment = GetAttachment(i, slot.attachment);
        if (!attachment) continue;
        const Bone& bone = bones_[slot.data->bone];
        // Read the product from right to left: unit square to bone, bone to skeleton, skeleton to
        // the caller's space.
        out.push_back({slot.data->name, attachment->sprite, toWorld * bone.world * attachment->LocalMatrix(),
                       slot.color});
    }
}

}  // namespace engine
