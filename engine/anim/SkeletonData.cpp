/*
 * Finds the parts of a skeleton by exact name with a scan from the front, so the first match wins
 * and the cost grows with the list.
 */
#include "engine/anim/SkeletonData.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(), [name](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int SkeletonData::FindBone(std::string_view boneName) const {
    return IndexByName(bones, boneName);
}

int SkeletonData::FindSlot(std::string_view slotName) const {
    return IndexByName(slots, slotName);
}

std::shared_ptr<const Skin> SkeletonData::FindSkin(std::string_view skinName) const {
    for (const auto& skin : skins) {
        if (skin->name() == skinName) return skin;
    }
    return nullptr;
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    int index = IndexByName(animations, animationName);
    // Points into the animations vector, so it is good only while this data lives and no animation
    // is added or removed.
    return index < 0 ? nullptr : &animations[static_cast<size_t>(index)];
}

}  // namespace engine
