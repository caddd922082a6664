#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/ui/BasePanel.h"

namespace engine {
class Image;
}

namespace game {

/// The two touch hints of a run: hide on the left of the cat, jump on the right. They
/// show the pressed look while a touch is down on their side, and while they show, the
/// jump and sit keys press on them.
class GameplayBtnPanel : public BasePanel {
public:
    engine::Ref<engine::Image> hideBtn;
    engine::Ref<engine::Image> jumpBtn;
    /// Sprite names of the idle and pressed looks.
    std::string hideIdleBtn;
    std::string hideClickBtn;
    std::string jumpIdleBtn;
    std::string jumpClickBtn;

    /// Canvas world position (screen pixels) of the hide hint; the origin when absent.
    engine::Vec3 GetHideBtnPos() const;
    /// Canvas world position (screen pixels) of the jump hint; the origin when absent.
    engine::Vec3 GetJumpBtnPos() const;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
