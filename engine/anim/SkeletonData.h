#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Skin.h"
#include "engine/core/Math.h"

namespace engine {

/// A bone's setup pose, relative to its parent, in skeleton units and degrees.
struct BoneData {
    std::string name;
    int parent = -1;  ///< index of an earlier bone, or -1 at the root
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
    float length = 0;  ///< for tools and debugging; the pose does not use it
};

/// A place on a bone where one attachment at a time is drawn. Slots are kept in draw order,
/// back to front.
struct SlotData {
    std::string name;
    size_t bone = 0;
    std::string attachment;  ///< shown in the setup pose; empty for none
    Color color;
};

/// Everything one skeleton file describes: bones, slots, skins and animations. Loaded once
/// (SkeletonJson), shared read-only by every skeleton made from it.
class SkeletonData {
public:
    std::string name;             ///< the asset name it was loaded under, e.g. "Skeletons/cat"
    std::vector<BoneData> bones;  ///< parents before children
    std::vector<SlotData> slots;  ///< in draw order
    std::vector<std::shared_ptr<const Skin>> skins;  ///< includes the default skin
    std::shared_ptr<const Skin> defaultSkin;         ///< "default"; never null
    std::vector<Animation> animations;

    /// Indices, or -1 when there is no such name.
    int FindBone(std::string_view boneName) const;
    int FindSlot(std::string_view slotName) const;
    /// nullptr when there is no such skin or animation.
    std::shared_ptr<const Skin> FindSkin(std::string_view skinName) const;
    const Animation* FindAnimation(std::string_view animationName) const;
};

}  // namespace engine
