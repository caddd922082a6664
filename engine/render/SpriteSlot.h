#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

/// The sprite a component shows: given as a sprite, or by name and looked up in the
/// current render system's library the first time it is needed (one error line when it
/// does not exist, then nothing is shown until the name changes).
class SpriteSlot {
public:
    /// The sprite, resolving the name if needed; nullptr when there is none.
    const Sprite* Get() const;
    const std::shared_ptr<const Sprite>& shared() const;
    /// The name given, or the sprite's own name.
    const std::string& name() const { return name_; }

    void Set(std::shared_ptr<const Sprite> sprite);
    void SetName(std::string_view name);

private:
    std::string name_;
    mutable std::shared_ptr<const Sprite> sprite_;
    mutable bool looked_ = true;  ///< nothing to look up until a name is given
};

}  // namespace engine
