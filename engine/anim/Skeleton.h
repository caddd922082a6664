#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Transform.h"

namespace engine {

/// A bone's current pose, relative to its parent, and its transform in skeleton space.
struct Bone {
    const BoneData* data = nullptr;
    float x = 0, y = 0;
    float rotation = 0;  ///< degrees
    float scaleX = 1, scaleY = 1;
    Affine2D world;  ///< skeleton space; valid after Skeleton::UpdateWorldTransform
};

/// A slot's current attachment (by name, resolved through the skin) and colour.
struct Slot {
    const SlotData* data = nullptr;
    std::string attachment;  ///< empty for none
    Color color;
};

/// What the renderer needs to draw one slot: the sprite, the affine that maps the unit square
/// centred on the origin (corners at +-0.5, +y up) onto the screen space of the caller, and the
/// tint. `sprite` points into the skin and stays valid until the skeleton's skin or data change.
struct SkeletonDrawItem {
    std::string_view slot;
    std::string_view sprite;
    Affine2D world;
    Color color;
};

/// One posed instance of a skeleton data: bones, slots and the skin worn. Made empty (no
/// data) or from data; assigning a new Skeleton replaces the pose.
class Skeleton {
public:
    Skeleton() = default;
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    bool valid() const { return data_ != nullptr; }
    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    /// nullptr when there is no such bone or slot.
    Bone* FindBone(std::string_view name);
    Slot* FindSlot(std::string_view name);

    /// Wears the data's skin of that name. An unknown name logs one error line and leaves
    /// the skin as it was; returns whether the skin changed.
    bool SetSkin(std::string_view skinName);
    /// Wears `skin` (e.g. one combined with Skin::AddSkin); nullptr wears only the default skin.
    /// The skin must be made for this skeleton's data.
    void SetSkin(std::shared_ptr<const Skin> skin);
    /// The skin worn, or nullptr when only the default skin is.
    const std::shared_ptr<const Skin>& skin() const { return skin_; }

    /// The attachment `name` of slot `slot` in the worn skin, else in the default skin.
    const SpriteAttachment* GetAttachment(size_t slot, std::string_view name) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    /// Setup attachments and colours.
    void SetSlotsToSetupPose();

    /// Recomputes every bone's world transform from the local poses, parents first.
    void UpdateWorldTransform();

    /// Appends one item per slot that shows something, in draw order. `toWorld` maps skeleton
    /// space into the caller's space (world or canvas).
    void CollectDrawItems(const Affine2D& toWorld, std::vector<SkeletonDrawItem>& out) const;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::shared_ptr<const Skin> skin_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
