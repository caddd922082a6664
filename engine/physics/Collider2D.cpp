#include "engine/physics/Collider2D.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void Collider2D::VisitFields(FieldVisitor& v) {
    v.Field("isTrigger", isTrigger);
    v.Field("layer", layer);
    v.Field("offset", offset);
}

Collider2D::~Collider2D() {
    // Leaving without a Detach happens only when an object is freed outside the engine's
    // destroy path; the world must not keep a body that names freed memory.
    if (physics_) physics_->Remove(*this);
}

const std::vector<Collider2D::Listener>& Collider2D::Listeners() {
    GameObject* object = gameObject();
    if (listenersVersion_ == object->componentsVersion()) return listeners_;
    listenersVersion_ = object->componentsVersion();
    listeners_.clear();
    for (size_t i = 0; i < object->componentCount(); ++i) {
        Component* component = object->GetComponentAt(i);
        if (auto* listener = dynamic_cast<ContactListener*>(component)) listeners_.push_back({component, listener});
    }
    return listeners_;
}

bool Collider2D::isSensing() const {
    const Rigidbody2D* body = gameObject()->GetComponent<Rigidbody2D>();
    return body && body->isSensing();
}

void Collider2D::Attach() {
    if (Physics* physics = Physics::Current()) physics->Add(*this);
}

void Collider2D::Detach() {
    if (physics_) physics_->Remove(*this);
}

}  // namespace engine
