/*
 * Merges the meshes of all child renderers into the one on this object, again on each LateUpdate,
 * so the result follows sources that move or change colour.
 */
#include "game/play/MeshCombiner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace game {

void MeshCombiner::Awake() {
    meshFilter = gameObject()->GetComponent<engine::MeshRenderer>();
    std::vector<engine::MeshRenderer*> found;
    gameObject()->GetComponentsInChildren(found, true);
    meshFilters.clear();
    for (engine::MeshRenderer* source : found) {
        // The search can return this object's own renderer; as a source it would be switched off
        // and merged into itself.
        if (source == meshFilter.Get()) continue;
        // Sources only supply geometry from now on; left enabled, they would be drawn a second
        // time beside the merged mesh.
        source->SetEnabled(false);
        meshFilters.emplace_back(source);
    }
}

void MeshCombiner::LateUpdate() {
    CombineMeshes();
}

void MeshCombiner::CombineMeshes() {
    engine::MeshRenderer* target = meshFilter.Get();
    if (!target) return;
    // Totals come first because the second pass writes by index. Both passes must skip the same
    // dead references, or the counts and the writes would disagree.
    size_t vertexCount = 0, indexCount = 0;
    for (engine::Ref<engine::MeshRenderer>& ref : meshFilters) {
        if (const engine::MeshRenderer* source = ref.Get()) {
            vertexCount += source->vertices.size();
            indexCount += source->indices.size();
        }
    }
    target->vertices.resize(vertexCount);
    target->indices.resize(indexCount);
    // The merged mesh is drawn at this object's pose: each source comes into its space.
    const engine::Affine2D toTarget = target->transform()->WorldMatrix().Inverse();
    size_t v = 0, i = 0;
    for (engine::Ref<engine::MeshRenderer>& ref : meshFilters) {
        const engine::MeshRenderer* source = ref.Get();
        if (!source) continue;
        const engine::Affine2D toMerged = toTarget * source->transform()->WorldMatrix();
        // Source indices start at 0, so they are shifted by the vertices already written: after a
        // first mesh of 4 corners, the second's 0, 1, 2 become 4, 5, 6.
        const int first = static_cast<int>(v);
        for (int index : source->indices)
            target->indices[i++] = first + index;
        for (const engine::MeshVertex& corner : source->vertices) {
            // The source's tint is baked into each corner, since the merged mesh is drawn without
            // the source renderers' colours.
            target->vertices[v++] = {toMerged.Apply(corner.position),
                                     engine::Multiply(corner.color, source->color)};
        }
    }
}

}  // namespace game
