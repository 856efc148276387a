#pragma once
// Authoring aid: scales the size of every rectangle below this object (and optionally its own) by a ratio.

#include "engine/core/Component.h"

class DEV_UI_PROCESSING : public Component {
public:
    float scaleRatio = 1.0f;
    bool scaleParent = false;

    void DEV_SCALE_UI_ELEMENT();

private:
    // Every descendant once, depth first.
    void ScaleAllChildRectTransforms(Transform& parent);
};
