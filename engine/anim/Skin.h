#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Transform.h"

namespace engine {

/// A sprite hung on a slot: where it sits on the slot's bone and how large it is drawn, in
/// skeleton units.
struct SpriteAttachment {
    std::string sprite;  ///< sprite name in the assets, e.g. "Sprites/cat/cat_1/head"
    float x = 0, y = 0;  ///< centre, in the bone's space
    float rotation = 0;  ///< degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
    float width = 1, height = 1;

    /// Maps the unit square centred on the origin (corners at +-0.5) onto the drawn sprite,
    /// in the bone's space.
    Affine2D LocalMatrix() const;
};

/// A named set of attachments, keyed by slot index and attachment name. A skin belongs to the
/// layout of one skeleton data: slot indices mean nothing elsewhere.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

    /// Adds or replaces the attachment `name` of slot `slot`.
    void SetAttachment(size_t slot, std::string name, SpriteAttachment attachment);
    /// The attachment, or nullptr when this skin has none under that name.
    const SpriteAttachment* GetAttachment(size_t slot, std::string_view name) const;
    /// Calls `visit` with every attachment of every slot.
    template <class Visit>
    void ForEachAttachment(Visit&& visit) const {
        for (const auto& slot : bySlot_) {
            for (const Entry& entry : slot) visit(entry.attachment);
        }
    }
    /// Copies every attachment of `other` into this skin; where both have one, `other`'s wins.
    /// This is how an outfit is put together from two skins.
    void AddSkin(const Skin& other);

    size_t attachmentCount() const;

private:
    struct Entry {
        std::string name;
        SpriteAttachment attachment;
    };

    std::string name_;
    std::vector<std::vector<Entry>> bySlot_;
};

}  // namespace engine
