/*
 * Turns a mesh in local space into screen vertices and hands them to the renderer as one
 * untextured call. Draw checks the indices first, then transforms and tints into a reused buffer,
 * and skips the call when everything lies off one side of the screen.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/serial/FieldVisitor.h"

namespace engine {

void MeshVertex::VisitFields(FieldVisitor& v) {
    v.Field("position", position);
    v.Field("color", color);
}

void MeshRenderer::VisitFields(FieldVisitor& v) {
    v.Field("vertices", vertices);
    v.Field("indices", indices);
    v.Field("color", color);
    v.Field("sortingOrder", sortingOrder);
}

// With 4 vertices, {0, 1, 2, 0, 2, 3} passes; an index of 4 or a count that is no multiple of 3
// fails the whole mesh.
bool MeshRenderer::IndicesValid() const {
    const int count = static_cast<int>(vertices.size());
    return indices.size() % 3 == 0 &&
           std::all_of(indices.begin(), indices.end(), [count](int i) { return i >= 0 && i < count; });
}

void MeshRenderer::Draw(DrawContext& context) {
    if (vertices.empty() || indices.empty()) return;
    if (!IndicesValid()) {
        // Logged once per renderer component, as a bad mesh would otherwise log at every draw.
        if (!reportedBadIndex_)
            Log::Error("mesh of " + gameObject()->name + " has triangles outside its vertices");
        reportedBadIndex_ = true;
        return;
    }
    // The object's pose applies first, then the camera's matrix.
    Affine2D toScreen = context.worldToScreen * transform()->WorldMatrix();
    screen_.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        screen_[i] = {
            toScreen.Apply(vertices[i].position), Color32::From(Multiply(vertices[i].color, color)), {}};
    }
    if (OutsideScreen(screen_, context.screen)) return;
    context.renderer.DrawTriangles(nullptr, screen_, indices);
}

}  // namespace engine
