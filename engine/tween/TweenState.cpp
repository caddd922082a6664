/*
 * Holds the arithmetic of one tween: reading the start values, blending towards the end values and
 * writing the result to a transform or through a setter. Values of different kinds travel as four
 * floats, so one blend serves them all. TweenManager checks TargetsAlive before it calls Begin or
 * Apply, because reading and writing use the transform and accessors unchecked.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/RectTransform.h"

namespace engine {
namespace {

TweenValue FromVec3(Vec3 p) {
    return {{p.x, p.y, p.z, 0}};
}
Vec3 ToVec3(const TweenValue& v) {
    return {v.v[0], v.v[1], v.v[2]};
}

float Blend(float from, float to, float eased) {
    // At the end exactly the end value: (to - from) * 1 + from can be off by a rounding.
    return eased == 1 ? to : from + (to - from) * eased;
}

}  // namespace

bool TweenState::TargetsAlive() const {
    // An empty id means not bound and never ends the tween; either bound object going away does.
    if (owner && !ObjectRegistry::Resolve(owner)) return false;
    return !link || ObjectRegistry::Resolve(link);
}

void TweenState::Begin() {
    // Read when the delay is over, so changes made during the wait count. Later loops reuse these
    // values.
    from = Read();
    started = true;
}

void TweenState::Apply(float t) {
    // A plain delayed call has nothing to read or write.
    if (property == TweenProperty::None) return;
    const float eased = ApplyEase(ease, t);
    // Starts from the present value so that channels outside the mask keep what others wrote. A
    // mask of 2 changes only v[1], so separate tweens can drive x and y of one position.
    TweenValue value = Read();
    for (int c = 0; c < 4; ++c) {
        if (channels & (1 << c)) value.v[c] = Blend(from.v[c], to.v[c], eased);
    }
    Write(value);
}

float TweenState::LoopProgress() const {
    // EndLoop takes a full duration off elapsed for each finished loop, which keeps this below 1.
    // Step finishes tweens of zero duration earlier, so there is no division by zero.
    const float t = static_cast<float>(elapsed / duration);
    const bool backwards = loopType == LoopType::Yoyo && completedLoops % 2 == 1;
    // In a backward loop, a quarter of the way gives 0.75, and the ease then retraces the forward
    // curve.
    return backwards ? 1 - t : t;
}

float TweenState::FinalProgress() const {
    // Two Yoyo loops end back at the start, three at the end values; an endless tween that is
    // completed goes to the end values.
    const bool endsAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    return endsAtStart ? 0.0f : 1.0f;
}

TweenValue TweenState::Read() const {
    switch (property) {
        case TweenProperty::None:
            return {};
        case TweenProperty::Position:
            return FromVec3(transform->position());
        case TweenProperty::LocalPosition:
            return FromVec3(transform->localPosition());
        case TweenProperty::AnchoredPosition:
            return FromVec3(static_cast<RectTransform*>(transform)->anchoredPosition);
        case TweenProperty::LocalScale:
            return FromVec3(transform->localScale());
        case TweenProperty::Float:
            return {{getFloat(), 0, 0, 0}};
        case TweenProperty::Color: {
            const Color c = getColor();
            return {{c.r, c.g, c.b, c.a}};
        }
    }
    return {};
}

void TweenState::Write(const TweenValue& value) const {
    switch (property) {
        case TweenProperty::None:
            break;
        case TweenProperty::Position:
            transform->SetPosition(ToVec3(value));
            break;
        case TweenProperty::LocalPosition:
            transform->SetLocalPosition(ToVec3(value));
            break;
        case TweenProperty::AnchoredPosition:
            // Only x and y exist here; the third channel is dropped.
            static_cast<RectTransform*>(transform)->anchoredPosition = ToVec3(value).xy();
            break;
        case TweenProperty::LocalScale:
            transform->SetLocalScale(ToVec3(value));
            break;
        case TweenProperty::Float:
            setFloat(value.v[0]);
            break;
        case TweenProperty::Color:
            setColor({value.v[0], value.v[1], value.v[2], value.v[3]});
            break;
    }
}

}  // namespace engine
