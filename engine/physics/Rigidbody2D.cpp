/*
 * Keeps a flag for whether the body is in effect and, after each change, has the object's
 * colliders update their sensing.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"

namespace engine {

void Rigidbody2D::Attach() {
    sensing_ = true;
    Resense();
}

void Rigidbody2D::Detach() {
    sensing_ = false;
    Resense();
}

void Rigidbody2D::Resense() {
    GameObject* object = gameObject();
    for (size_t i = 0; i < object->componentCount(); ++i) {
        // A collider with a null physics_ is skipped.
        if (auto* collider = dynamic_cast<Collider2D*>(object->GetComponentAt(i)); collider && collider->physics_)
            collider->physics_->UpdateSensing(*collider);
    }
}

}  // namespace engine
