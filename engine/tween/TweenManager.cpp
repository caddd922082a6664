#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"

namespace engine {
namespace {
TweenManager* current = nullptr;
}

TweenManager::TweenManager(const FrameTimer& timer) : timer_(timer), previous_(current) {
    current = this;
}

TweenManager::~TweenManager() {
    // Callbacks dying with their tweens must not reach back into this manager.
    current = previous_;
    slots_.clear();
}

TweenManager& TweenManager::Current() {
    return *current;
}
bool TweenManager::Exists() {
    return current != nullptr;
}

Tween TweenManager::Add(TweenState tween) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    Slot& s = slots_[index];
    s.tween = std::move(tween);
    s.live = true;
    s.firstPass = pass_ + 1;
    ++active_;
    return Tween(index, s.generation);
}

bool TweenManager::IsLive(uint32_t index, uint32_t generation) const {
    return generation != 0 && index < slots_.size() && slots_[index].live &&
           slots_[index].generation == generation;
}

TweenState* TweenManager::Find(Tween handle) {
    return IsLive(handle.slot_, handle.generation_) ? &slots_[handle.slot_].tween : nullptr;
}

bool TweenManager::IsActive(Tween handle) const {
    return IsLive(handle.slot_, handle.generation_) && slots_[handle.slot_].tween.TargetsAlive();
}

void TweenManager::Kill(Tween handle, bool complete) {
    if (!IsLive(handle.slot_, handle.generation_)) return;
    if (complete) {
        Finish(handle.slot_, false);
    } else {
        Free(handle.slot_);
    }
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    // Mark first, then end: completions may start tweens on the same target, and those
    // must live. A nested call marks with a number of its own.
    if (++killMarks_ == 0) killMarks_ = 1;  // 0 marks nothing
    const uint32_t mark = killMarks_;
    for (Slot& s : slots_) {
        if (s.live && s.tween.target == target) s.killMark = mark;
    }
    int killed = 0;
    for (uint32_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].killMark != mark) continue;
        ++killed;
        if (complete) {
            Finish(i, false);
        } else {
            Free(i);
        }
    }
    return killed;
}

bool TweenManager::IsTweening(const void* target) const {
    for (const Slot& s : slots_) {
        if (s.live && s.tween.target == target && s.tween.TargetsAlive()) return true;
    }
    return false;
}

void TweenManager::AfterUpdate() {
    ++pass_;
    const double scaled = timer_.deltaTime;
    const double real = timer_.unscaledDeltaTime;
    const size_t count = slots_.size();
    for (uint32_t i = 0; i < count; ++i) {
        const Slot& s = slots_[i];
        if (s.live && s.firstPass <= pass_) Step(i, s.tween.unscaled ? real : scaled);
    }
}

void TweenManager::Step(uint32_t index, double seconds) {
    const uint32_t generation = slots_[index].generation;
    TweenState& t = slots_[index].tween;
    if (!t.TargetsAlive()) {
        Free(index);
        return;
    }
    if (!t.started) {
        t.waited += seconds;
        if (t.waited < t.delay) return;
        seconds = t.waited - t.delay;  // the rest of the frame counts towards the tween
        t.Begin();
    }
    if (t.duration <= 0) {
        Finish(index, true);
        return;
    }
    t.elapsed += seconds;
    while (t.elapsed >= t.duration) {
        if (!EndLoop(index, generation)) return;
    }
    t.Apply(t.LoopProgress());
    Run(index, generation, &TweenState::onUpdate);
}

bool TweenManager::EndLoop(uint32_t index, uint32_t generation) {
    TweenState& t = slots_[index].tween;
    if (t.loops > 0 && t.completedLoops + 1 >= t.loops) {
        Finish(index, true);
        return false;
    }
    const bool backwards = t.loopType == LoopType::Yoyo && t.completedLoops % 2 == 1;
    t.Apply(backwards ? 0.0f : 1.0f);
    ++t.completedLoops;
    t.elapsed -= t.duration;
    return Run(index, generation, &TweenState::onStepComplete);
}

void TweenManager::Finish(uint32_t index, bool naturally) {
    const uint32_t generation = slots_[index].generation;
    TweenState& t = slots_[index].tween;
    if (!t.TargetsAlive()) {
        Free(index);
        return;
    }
    if (!t.started) t.Begin();
    t.Apply(t.FinalProgress());
    if (naturally && !(Run(index, generation, &TweenState::onUpdate) &&
                       Run(index, generation, &TweenState::onStepComplete))) {
        return;
    }
    std::function<void()> done = std::move(t.onComplete);
    Free(index);
    if (done) done();
}

void TweenManager::Free(uint32_t index) {
    Slot& s = slots_[index];
    // The slot is free before the old callbacks are destroyed: their captures' destructors
    // may start tweens of their own.
    TweenState old = std::move(s.tween);
    s.tween = TweenState{};
    s.live = false;
    s.killMark = 0;
    if (++s.generation == 0) s.generation = 1;
    free_.push_back(index);
    --active_;
}

bool TweenManager::Run(uint32_t index, uint32_t generation, Callback callback) {
    std::function<void()>& held = slots_[index].tween.*callback;
    if (!held) return true;
    // Call a moved-out copy: the callback may end its own tween, and a new tween may take
    // the slot and its callbacks while this one is still running.
    std::function<void()> fn = std::move(held);
    held = nullptr;
    fn();
    if (!IsLive(index, generation)) return false;
    if (!held) held = std::move(fn);  // unless the callback set a new one
    return true;
}

}  // namespace engine
