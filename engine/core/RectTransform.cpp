#include "engine/core/RectTransform.h"

namespace engine {

void RectTransform::CopyPoseFrom(const Transform& other) {
    Transform::CopyPoseFrom(other);
    if (auto* rect = dynamic_cast<const RectTransform*>(&other)) {
        anchorMin = rect->anchorMin;
        anchorMax = rect->anchorMax;
        pivot = rect->pivot;
        anchoredPosition = rect->anchoredPosition;
        sizeDelta = rect->sizeDelta;
    }
}

}  // namespace engine
