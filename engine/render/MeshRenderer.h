#pragma once

#include <vector>

#include "engine/render/Drawable.h"

namespace engine {

/// One corner of a mesh: a position in its object's local space and a colour.
struct MeshVertex {
    Vec2 position;
    Color color = Color::White();

    /// Serialized as {"position": {..}, "color": {..}}.
    void VisitFields(FieldVisitor& v);
};

/// Draws coloured triangles in the world at its object's pose. The owner rebuilds the
/// mesh whenever it likes (the vision cones do every frame); Clear keeps the storage, so
/// a mesh rebuilt with the same number of vertices allocates nothing.
class MeshRenderer final : public Drawable {
public:
    std::vector<MeshVertex> vertices;
    /// Three indices into `vertices` per triangle.
    std::vector<int> indices;
    /// Multiplies every vertex colour.
    Color color = Color::White();

    void Clear() {
        vertices.clear();
        indices.clear();
    }
    void AddTriangle(int a, int b, int c) { indices.insert(indices.end(), {a, b, c}); }

    /// Template fields: "vertices", "indices", "color", "sortingOrder".
    void VisitFields(FieldVisitor& v) override;

    void Draw(DrawContext& context) override;

private:
    bool IndicesValid() const;

    std::vector<Vertex> screen_;  ///< reused every frame
    bool reportedBadIndex_ = false;
};

}  // namespace engine
