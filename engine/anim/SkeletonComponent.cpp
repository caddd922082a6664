/*
 * Builds a skeleton from its data asset and poses it over time. Initialize finds the data and
 * hands it to SetSkeletonData, which fills skeleton_ and state_ and poses them once; from then on
 * each Advance moves state_, applies it to skeleton_ and refreshes the world transforms, in that
 * order. system_ ties the component to the system that advances it and is used to leave that
 * system again.
 */
#include "engine/anim/SkeletonComponent.h"

#include "engine/serial/FieldVisitor.h"

#include <algorithm>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/SkeletonDataCache.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"

namespace engine {

void SkeletonComponent::VisitFields(FieldVisitor& v) {
    v.Field("skeletonDataAsset", skeletonDataAsset);
    v.Field("initialSkin", initialSkin);
    v.Field("initialAnimation", initialAnimation);
    v.Field("loop", loop);
    v.Field("timeScale", timeScale);
    v.Field("useUnscaledTime", useUnscaledTime);
}


// skeleton_, state_ and system_ are left at their defaults, so a copy starts unbuilt and belongs
// to no system, even when the source is attached.
SkeletonComponent::SkeletonComponent(const SkeletonComponent& other)
    : Component(other),
      skeletonDataAsset(other.skeletonDataAsset),
      initialSkin(other.initialSkin),
      initialAnimation(other.initialAnimation),
      loop(other.loop),
      timeScale(other.timeScale),
      useUnscaledTime(other.useUnscaledTime) {}

SkeletonComponent::~SkeletonComponent() {
    if (system_) system_->Remove(this);
}

bool SkeletonComponent::Initialize(bool overwrite) {
    if (valid() && !overwrite) return true;
    const std::string owner = gameObject() ? gameObject()->name : std::string("?");
    if (skeletonDataAsset.empty()) {
        Log::Error(owner + ": skeleton has no data asset");
        return false;
    }
    AnimationSystem* system = AnimationSystem::Current();
    Resources& resources = Engine::Get().resources();
    // With no current system there is no cache to share, so the data is read afresh for this
    // component.
    std::shared_ptr<const SkeletonData> data = system
                                                   ? system->skeletonData().Get(skeletonDataAsset, resources)
                                                   : SkeletonDataCache::Load(skeletonDataAsset, resources);
    if (!data) return false;
    SetSkeletonData(std::move(data));
    return true;
}

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (!data) {
        Log::Error((gameObject() ? gameObject()->name : std::string("?")) + ": no skeleton data to set");
        return;
    }
    // The new skeleton is in place before the old entries' end notices go out, so listeners
    // that react to them see it.
    skeleton_ = Skeleton(data);
    if (!initialSkin.empty()) skeleton_.SetSkin(initialSkin);
    // The last use of data here, so it can be moved; skeleton_ was built from its own copy of the
    // pointer.
    state_.SetData(std::move(data));
    // Has to follow SetData, which ends the running tracks.
    if (!initialAnimation.empty()) state_.SetAnimation(0, initialAnimation, loop);
    // Posing at once gives a correct first frame even if drawing comes before the first Advance.
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

void SkeletonComponent::Advance(float deltaSeconds) {
    if (!valid()) return;
    // A negative timeScale counts as 0: at -2 a frame of 0.016 s advances the state by 0, so it
    // holds still and does not run backwards.
    state_.Update(deltaSeconds * std::max(timeScale, 0.0f));
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

void SkeletonComponent::CollectDrawItems(std::vector<SkeletonDrawItem>& out) const {
    if (valid()) skeleton_.CollectDrawItems(SkeletonToWorld(), out);
}

void SkeletonComponent::Awake() {
    // A skeleton already set through SetSkeletonData before waking is kept, not rebuilt from the
    // asset.
    if (!valid() && !skeletonDataAsset.empty()) Initialize();
}

void SkeletonComponent::Attach() {
    if (AnimationSystem* system = AnimationSystem::Current()) system->Add(this);
}

void SkeletonComponent::Detach() {
    if (system_) system_->Remove(this);
}

}  // namespace engine
