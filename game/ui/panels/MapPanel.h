#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class MapUI;

/// The map: one card per region, made on the first opening and refreshed on every later one,
/// then a "coming soon" button.
class MapPanel : public BasePanel {
public:
    /// Holds the cards.
    engine::Transform* mapParent = nullptr;
    /// The card template, kept inactive.
    engine::Ref<engine::GameObject> mapPrefab;
    engine::Ref<engine::Button> ComingSoonBtn;
    std::vector<engine::Ref<MapUI>> mapList;

    void Show() override;
    /// Hides the level grid too.
    void Hide() override;

protected:
    void Awake() override;
};

}  // namespace game
