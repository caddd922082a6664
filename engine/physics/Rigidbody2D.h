#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Marks an object whose colliders move and sense (a character, a vehicle): they touch
/// every collider around them. Colliders of objects without one are scenery, touched only
/// by those that have one. Nothing is simulated: the object still moves only as its
/// transform is set.
class Rigidbody2D final : public Component {
public:
    /// In effect now: active and enabled.
    bool isSensing() const { return sensing_; }

protected:
    void Attach() override;
    void Detach() override;

private:
    /// Tells the object's colliders that are in the world whether they sense now.
    void Resense();

    bool sensing_ = false;
};

}  // namespace engine
