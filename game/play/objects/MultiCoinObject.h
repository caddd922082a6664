#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "game/play/objects/Object.h"

namespace game {

class CoinObject;

/// The placed object for coins: a row or arc of CoinObject children sharing a value and
/// a bob. Placing it again shows every coin the cat took last time.
class MultiCoinObject : public Object {
public:
    std::int32_t valuePerCoin = 1;
    /// Bobbing speed (world units per second) and height given to every coin.
    float speed = 0.5f;
    float distanceMoveY = 0.15f;
    std::vector<engine::Ref<CoinObject>> coins;

    /// Copies start with no coins: each finds its own children.
    MultiCoinObject() = default;
    MultiCoinObject(const MultiCoinObject& other);

    void OnDisableObject() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace game
