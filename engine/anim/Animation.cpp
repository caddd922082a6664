/*
 * Samples keyed curves and attachment swaps at a given time and writes the result into a
 * skeleton's local pose. Apply asks each curve for its values through CurveTimeline::Evaluate,
 * then combines them with the setup pose; world transforms are left for the skeleton to recompute.
 * EventsBetween works apart from posing and only finds which events a span of time covers. The
 * searches are binary, so keys and events must be sorted by time.
 */
#include "engine/anim/Animation.h"

#include <algorithm>

#include "engine/anim/Skeleton.h"
#include "engine/core/Math.h"

namespace engine {
bool CurveTimeline::Evaluate(float time, float out[4]) const {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const CurveKey& key) { return t < key.time; });
    // No key has been reached yet; `out` is left untouched, so the caller chooses the neutral
    // values.
    if (after == keys.begin()) return false;
    const CurveKey& key = *(after - 1);
    // The end test must come first, because `after` cannot be dereferenced there. The last key
    // holds for good, and the time comparison keeps the division below from dividing by zero.
    if (after == keys.end() || key.stepped || after->time <= key.time) {
        std::copy(key.values, key.values + 4, out);
        return true;
    }
    // With keys at 1 s and 3 s holding 10 and 20, time 1.5 gives t = 0.25 and a value of 12.5.
    const float t = (time - key.time) / (after->time - key.time);
    for (int i = 0; i < 4; ++i)
        out[i] = math::Lerp(key.values[i], after->values[i], t);
    return true;
}

// Values are set from the setup pose, not added to the current one, so applying the same time
// twice gives the same pose. Indices are not checked: the skeleton must be built from the data
// this animation belongs to.
void Animation::Apply(Skeleton& skeleton, float time) const {
    std::vector<Bone>& bones = skeleton.bones();
    std::vector<Slot>& slots = skeleton.slots();
    for (const CurveTimeline& curve : curves) {
        float v[4] = {0, 0, 0, 0};
        const bool keyed = curve.Evaluate(time, v);
        if (curve.target == CurveTarget::Color) {
            Slot& slot = slots[curve.index];
            slot.color = keyed ? Color{v[0], v[1], v[2], v[3]} : slot.data->color;
            continue;
        }
        // Zero is neutral for the added translate and rotate values, but scale multiplies, so an
        // unkeyed scale left at 0 would collapse the bone.
        if (!keyed && curve.target == CurveTarget::Scale) v[0] = v[1] = 1;
        Bone& bone = bones[curve.index];
        const BoneData& setup = *bone.data;
        switch (curve.target) {
            case CurveTarget::Translate:
                bone.x = setup.x + v[0];
                bone.y = setup.y + v[1];
                break;
            case CurveTarget::Rotate:
                bone.rotation = setup.rotation + v[0];
                break;
            case CurveTarget::Scale:
                bone.scaleX = setup.scaleX * v[0];
                bone.scaleY = setup.scaleY * v[1];
                break;
            case CurveTarget::Color:
                break;
        }
    }
    for (const AttachmentTimeline& timeline : attachments) {
        auto after = std::upper_bound(timeline.keys.begin(), timeline.keys.end(), time,
                                      [](float t, const AttachmentKey& key) { return t < key.time; });
        Slot& slot = slots[timeline.slot];
        const std::string& name = after == timeline.keys.begin() ? slot.data->attachment : (after - 1)->name;
        // Compared first so that a steady pose costs no string copy each frame.
        if (slot.attachment != name) slot.attachment = name;
    }
}

// The half-open range lets adjoining spans meet without reporting an event twice: one at 0.5 is
// left out of 0.25 to 0.5 and found in 0.5 to 0.75.
std::pair<size_t, size_t> Animation::EventsBetween(double from, double to, bool includeTo) const {
    auto first = std::lower_bound(events.begin(), events.end(), from,
                                  [](const AnimationEvent& e, double t) { return e.time < t; });
    // Searching from `first` keeps the range empty, never reversed, when `to` lies before `from`.
    auto last = includeTo ? std::upper_bound(first, events.end(), to,
                                             [](double t, const AnimationEvent& e) { return t < e.time; })
                          : std::lower_bound(first, events.end(), to,
                                             [](const AnimationEvent& e, double t) { return e.time < t; });
    return {static_cast<size_t>(first - events.begin()), static_cast<size_t>(last - events.begin())};
}

}  // namespace engine
