/*
 * Multiplies rectangle sizes in place, so repeated runs add up: a ratio of 2 applied twice gives
 * four times the size.
 */
#include "utilities/DEV/DEV_UI_PROCESSING.h"

#include "engine/ui/RectTransform.h"

namespace {
// A transform that is not a rectangle is left alone, but the recursion still visits its children.
void ScaleRect(Transform& transform, float ratio) {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform)) {
        rect->SetSizeDelta(rect->sizeDelta() * ratio);
    }
}
}  // namespace

void DEV_UI_PROCESSING::DEV_SCALE_UI_ELEMENT() {
    ScaleAllChildRectTransforms(transform());
    if (scaleParent) {
        ScaleRect(transform(), scaleRatio);
    }
}

void DEV_UI_PROCESSING::ScaleAllChildRectTransforms(Transform& parent) {
    for (Transform* child : parent.children()) {
        ScaleRect(*child, scaleRatio);
        ScaleAllChildRectTransforms(*child);
    }
}
