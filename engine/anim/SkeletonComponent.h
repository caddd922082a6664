#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;

/// What the world and canvas skeleton components share: a Skeleton posed by an AnimationState,
/// advanced each frame by the AnimationSystem (after Update and the routines) while the
/// component is active and enabled.
class SkeletonComponent : public Component {
public:
    SkeletonComponent() = default;
    /// Copies the serialized fields; the copy builds its own skeleton when it wakes.
    SkeletonComponent(const SkeletonComponent& other);
    ~SkeletonComponent() override;

    // Serialized fields.
    std::string skeletonDataAsset;  ///< asset name of the data, e.g. "Skeletons/cat"
    std::string initialSkin;        ///< worn when built; empty for the default skin
    std::string initialAnimation;   ///< played on track 0 when built; empty for none
    bool loop = true;               ///< whether initialAnimation loops
    float timeScale = 1;            ///< multiplies the frame's time before the state's own scale
    /// Advance by real time, so the skeleton keeps moving while the game's time scale is 0.
    bool useUnscaledTime = false;

    void VisitFields(FieldVisitor& v) override;

    /// Builds the skeleton and state from skeletonDataAsset unless already built (or when
    /// `overwrite`). Returns whether a skeleton is ready; a missing asset logs one error line.
    bool Initialize(bool overwrite = false);
    /// Rebuilds from `data` in place: setup pose, initialSkin, initialAnimation; the state's
    /// tracks end but its listeners and time scale stay, and so does the component. nullptr
    /// logs an error and changes nothing.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const std::shared_ptr<const SkeletonData>& skeletonData() const { return skeleton_.data(); }
    bool valid() const { return skeleton_.valid(); }

    Skeleton& skeleton() { return skeleton_; }
    const Skeleton& skeleton() const { return skeleton_; }
    AnimationState& state() { return state_; }

    /// Advances the state by `deltaSeconds` (times timeScale), poses the skeleton and updates
    /// its world transforms. The AnimationSystem calls it once a frame.
    void Advance(float deltaSeconds);

    /// Maps skeleton space into world space (SkeletonAnimation) or canvas space (SkeletonGraphic).
    virtual Affine2D SkeletonToWorld() const = 0;
    /// Appends the visible slots in draw order, placed by SkeletonToWorld.
    void CollectDrawItems(std::vector<SkeletonDrawItem>& out) const;

protected:
    void Awake() override;
    void Attach() override;
    void Detach() override;

private:
    friend class AnimationSystem;

    Skeleton skeleton_;
    AnimationState state_;
    AnimationSystem* system_ = nullptr;  ///< the system advancing this, while attached
};

}  // namespace engine
