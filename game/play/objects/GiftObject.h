#pragma once

#include "game/play/objects/Object.h"

namespace game {

struct ItemData;

/// The level's gift box: the cat that touches it finds one gift item it does not own yet,
/// tried on at once while the run pauses, and kept if the level is won.
class GiftObject : public Object {
public:
    void OnAction() override;

    /// How long the run pauses to show a gift on its wearer, real seconds (a watcher's
    /// outfit takes two such pauses).
    static constexpr float SHOW_TIME = 1.0f;

protected:
    /// Replaces the base dispatch: only the cat opens the box, and it reports no progress.
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    static void ShowOnWearer(const ItemData& item);
};

}  // namespace game
