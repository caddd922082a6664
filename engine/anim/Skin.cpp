/*
 * Keeps one list of entries per slot, searched by name from the front, so a slot holds a name at
 * most once and the slot table grows only when something is set.
 */
#include "engine/anim/Skin.h"

namespace engine {

Affine2D SpriteAttachment::LocalMatrix() const {
    // The unit square is scaled before it is turned: a width of 40 at scaleX 0.5 spans 20 units
    // along the sprite's own axis, whatever the rotation.
    return Affine2D::TRS({x, y}, rotation, {scaleX * width, scaleY * height});
}

void Skin::SetAttachment(size_t slot, std::string name, SpriteAttachment attachment) {
    if (bySlot_.size() <= slot) bySlot_.resize(slot + 1);
    for (Entry& entry : bySlot_[slot]) {
        if (entry.name == name) {
            entry.attachment = std::move(attachment);
            return;
        }
    }
    bySlot_[slot].push_back({std::move(name), std::move(attachment)});
}

const SpriteAttachment* Skin::GetAttachment(size_t slot, std::string_view name) const {
    if (slot >= bySlot_.size()) return nullptr;
    for (const Entry& entry : bySlot_[slot]) {
        if (entry.name == name) return &entry.attachment;
    }
    return nullptr;
}

void Skin::AddSkin(const Skin& other) {
    // A skin added to itself would only overwrite each entry with its own copy.
    if (&other == this) return;
    for (size_t slot = 0; slot < other.bySlot_.size(); ++slot) {
        for (const Entry& entry : other.bySlot_[slot])
            SetAttachment(slot, entry.name, entry.attachment);
    }
}

size_t Skin::attachmentCount() const {
    size_t count = 0;
    for (const auto& entries : bySlot_)
        count += entries.size();
    return count;
}

}  // namespace engine
