#include "engine/physics/Collider2D.h"

#include "engine/serial/FieldVisitor.h"

#include "engine/physics/Physics.h"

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

void Collider2D::Attach() {
    if (Physics* physics = Physics::Current()) physics->Add(*this);
}

void Collider2D::Detach() {
    if (physics_) physics_->Remove(*this);
}

}  // namespace engine
