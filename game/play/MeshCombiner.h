#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Merges several small meshes (the stars of the night sky) into the one mesh of its own
/// object, every frame, so they draw as one. The sources are the mesh renderers of its
/// children; they are switched off and only lend their meshes, poses and colours. The merged
/// mesh is resized in place: once its size holds, a frame allocates nothing.
class MeshCombiner : public engine::Behaviour {
public:
    /// The sources, in child order (found when the combiner wakes).
    std::vector<engine::Ref<engine::MeshRenderer>> meshFilters;
    /// The mesh renderer on this object that receives the merged mesh.
    engine::Ref<engine::MeshRenderer> meshFilter;

    /// Rebuilds the merged mesh from the sources as they stand now; an empty list gives an
    /// empty mesh.
    void CombineMeshes();

protected:
    void Awake() override;
    void LateUpdate() override;
};

}  // namespace game
