#pragma once

#include <vector>

#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Engine.h"

namespace engine {

class SkeletonComponent;

/// Advances every active skeleton component once a frame, after Update and the routines, by
/// the frame's game time (or real time for those that ask), and keeps the loaded skeleton
/// data. The app makes one per engine; it registers with the engine while it lives.
class AnimationSystem final : public EngineSystem {
public:
    explicit AnimationSystem(Engine& engine);
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    ~AnimationSystem() override;

    /// The system made last and still alive, or nullptr. Components join it when enabled.
    static AnimationSystem* Current();

    void AfterUpdate() override;

    SkeletonDataCache& skeletonData() { return cache_; }
    /// The active skeleton components, in the order they were enabled; for the renderer.
    const std::vector<SkeletonComponent*>& components() const { return components_; }

private:
    friend class SkeletonComponent;
    void Add(SkeletonComponent* component);
    void Remove(SkeletonComponent* component);

    Engine& engine_;
    SkeletonDataCache cache_;
    std::vector<SkeletonComponent*> components_;  ///< null where one left during AfterUpdate
    bool advancing_ = false;
    bool hasHoles_ = false;
    AnimationSystem* previous_ = nullptr;
};

}  // namespace engine
