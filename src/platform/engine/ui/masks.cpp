/*
 * Narrows the brush: nested masks can only shrink the clip, and the alphas of nested groups
 * multiply.
 */
#include "platform/ui/masks.h"

#include "platform/engine/drawing/painter.h"

void RectMask::Modify(Brush& view) const {
    const Affine toScreen = view.toScreen * gameObject().ToWorld();
    // The clip is upright, so a turned mask cuts to the rectangle around it.
    view.clip = view.clip.Intersection(toScreen.Bounds(Get<RectTransform>()->LocalRect()));
}

void CanvasGroup::Modify(Brush& view) const {
    view.tint.a *= alpha;
}
