/*
 * Scrolls one layer of the street per physics step and sends its pieces round. Scroll moves the
 * target, eases the transform towards it, then calls RecyclePieces, which carries at most one
 * piece per call. Target and piece index are references to the caller's variables, so progress
 * outlasts a layer built on the spot.
 */
#include "game/play/StreetLayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void StreetLayer::Scroll(float speed) const {
    const float dt = engine::Time::fixedDeltaTime();
    target.x -= rate * dt * speed;
    if (transform) {
        // Keeps the fraction dt of what is left: the layer eases after its target.
        const float keep = engine::math::Clamp01(dt);
        // With a step of 0.02 s and the layer 1 unit from its target, 0.02 units are left
        // afterwards.
        transform->SetLocalPosition(target + (transform->localPosition() - target) * keep);
    }
    RecyclePieces();
}

void StreetLayer::MoveBack(engine::Vec3 by) const {
    // Layer and target shift alike, or the next Scroll would ease the layer back towards the old
    // target.
    if (transform) transform->SetPosition(transform->position() + by * rate);
    target += by * rate;
}

void StreetLayer::RecyclePieces() const {
    if (pieces.empty()) return;
    engine::SpriteRenderer* first = pieces[0].Get();
    if (!first) return;
    // The first piece's width serves for the whole row, so pieces must be equally wide.
    float width = first->size().x * first->transform()->lossyScale().x;
    // A layer without art has nothing to line up.
    if (width <= 0) return;
    auto count = static_cast<std::int32_t>(pieces.size());
    engine::SpriteRenderer* piece = pieces[static_cast<size_t>(pieceIndex % count)].Get();
    engine::SpriteRenderer* next = pieces[static_cast<size_t>((pieceIndex + 1) % count)].Get();
    if (!piece || !next) return;
    engine::Transform* t = piece->transform();
    if (t->position().x >= -width) return;
    engine::Vec3 anchor = first->transform()->position();
    float z = localZ ? first->transform()->localPosition().z : anchor.z;
    // With width 20, overlap -0.02 and the next piece at x -0.1, this one lands at 19.88.
    t->SetPosition({next->transform()->position().x + width + overlap, anchor.y, z});
    pieceIndex = (pieceIndex + 1) % count;
}

std::vector<engine::Ref<engine::SpriteRenderer>> StreetLayer::PiecesNamed(engine::GameObject* root,
                                                                          const std::string& name) {
    std::vector<engine::Ref<engine::SpriteRenderer>> pieces;
    // Numbers must run from 0 without a gap: the first missing name or renderer ends the search.
    for (int i = 0;; ++i) {
        engine::GameObject* piece = root->FindDeep(name + "_" + std::to_string(i));
        engine::SpriteRenderer* renderer = piece ? piece->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!renderer) return pieces;
        pieces.emplace_back(renderer);
    }
}

}  // namespace game
