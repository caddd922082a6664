#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandlers.h"
#include "game/data/SaveDataItem.h"

namespace engine {
class AudioSource;
class SkeletonGraphic;
}  // namespace engine

namespace game {

class MovingSpaceController;

/// One cat of the cat house, wearing an owned skin: it stands a while, walks to another
/// spot of its area, and so on. A tap makes it cry and, at most once every four hours,
/// drop a few coins.
class CatNpcController : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    /// Walking speed, canvas units per second.
    float speedMove = 1;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<MovingSpaceController> movingSpace;
    engine::Ref<engine::SkeletonGraphic> anim;
    /// The pending start of the next walk.
    engine::Tween moveAgain;
    /// The x scale it was made with, facing right.
    float startScale = 1;
    /// The skin it wears. The time of its last drop is read from the record's own entry,
    /// never from this copy.
    SaveDataItem saveDataItem;

    /// Puts the cat at a random spot of `area`, wearing `data`'s skin.
    void Init(MovingSpaceController& area, const SaveDataItem& data);
    MovingSpaceController* MovingSpace() const { return movingSpace.Get(); }
    void SetSkin(const std::string& skinName);
    /// Walks to a random x of its area, then stands and, while shown, walks again later.
    void Move();
    void SetAnimation(const std::string& name, bool loop, bool clearTrack = false, bool resetBone = false);
    /// The tap: it cries, and drops coins when its four hours are over.
    void OnPointerClick(const engine::PointerEventData& event) override;

    void VisitFields(engine::FieldVisitor& v) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Move() after a random pause of two to five seconds of game time.
    void MoveLater();
    void StopMoving();
};

}  // namespace game
