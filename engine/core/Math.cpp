/*
 * Passes the vector and colour components to a FieldVisitor one at a time, under the one-letter
 * keys of their serialized form.
 */
#include "engine/core/Math.h"

#include "engine/serial/FieldVisitor.h"

namespace engine {

void Vec2::VisitFields(FieldVisitor& v) {
    v.Field("x", x);
    v.Field("y", y);
}

void Vec3::VisitFields(FieldVisitor& v) {
    v.Field("x", x);
    v.Field("y", y);
    v.Field("z", z);
}

void Color::VisitFields(FieldVisitor& v) {
    v.Field("r", r);
    v.Field("g", g);
    v.Field("b", b);
    v.Field("a", a);
}

}  // namespace engine
