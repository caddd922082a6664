#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

/// One key of a curve: up to four values (x/y, an angle, or r/g/b/a) at a time in seconds.
struct CurveKey {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    /// Hold this key's values until the next key instead of blending towards it.
    bool stepped = false;
};

/// What a curve drives. Bone curves are relative to the setup pose: translate adds to it,
/// rotate adds degrees, scale multiplies; colour replaces the slot's colour.
enum class CurveTarget { Translate, Rotate, Scale, Color };

/// A keyed curve on one bone (translate, rotate, scale) or one slot (colour).
struct CurveTimeline {
    CurveTarget target = CurveTarget::Translate;
    size_t index = 0;            ///< bone index, or slot index for colour
    std::vector<CurveKey> keys;  ///< by time, never empty

    /// The curve's values at `time` (seconds) into `out`; false before the first key, where the
    /// setup pose holds.
    bool Evaluate(float time, float out[4]) const;
};

/// An attachment shown from a time on; an empty name hides the slot's attachment.
struct AttachmentKey {
    float time = 0;
    std::string name;
};

/// Attachment swaps on one slot.
struct AttachmentTimeline {
    size_t slot = 0;
    std::vector<AttachmentKey> keys;  ///< by time, never empty
};

/// A named moment of an animation, e.g. a foot touching the ground.
struct AnimationEvent {
    std::string name;
    float time = 0;  ///< seconds from the start of the animation
};

/// A named animation of a skeleton data: curves, attachment swaps and events over `duration`
/// seconds. Immutable once loaded.
class Animation {
public:
    std::string name;
    float duration = 0;  ///< seconds; at least the time of the last key or event
    std::vector<CurveTimeline> curves;
    std::vector<AttachmentTimeline> attachments;
    std::vector<AnimationEvent> events;  ///< by time

    /// Poses the keyed bones and slots of `skeleton` at `time` seconds (0..duration). Bones and
    /// slots this animation does not key keep whatever pose they had.
    void Apply(Skeleton& skeleton, float time) const;

    /// Index range [first, last) of the events with from <= time < to, or time <= to when
    /// `includeTo` (the end of a pass).
    std::pair<size_t, size_t> EventsBetween(double from, double to, bool includeTo) const;
};

}  // namespace engine
