/*
 * Derives an object's position and size from its anchors, pivot, offset and size delta within the
 * parent's rectangle. The setters store a value and place the object again; a changed size passes
 * on to the children, whose anchors depend on it. Attaching works the other way, deriving the
 * offset from the position the object already has.
 */
#include "platform/ui/rect_transform.h"

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    Place();
    // A new pivot shifts the local rectangle without changing its size, so Place alone would not
    // reach the children.
    PlaceChildren();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    sizeDelta_ = sizeDelta;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    sizeDelta_ = max - min;
    // Offsets of 10 and -10 give a size delta of -20 and, with the pivot at 0.5, an anchored
    // position of 0.
    SetAnchoredPosition(min + sizeDelta_ * pivot_);
}

void RectTransform::SetSize(Vec2 size) {
    // Between anchors 300 apart, a size of 200 is stored as a delta of -100.
    SetSizeDelta(size - AnchorRect().Size());
}

void RectTransform::Attached() {
    FollowObject();
    PlaceChildren();
}

Rect RectTransform::AnchorRect() const {
    const GameObject* parent = gameObject().Parent();
    // Without a parent rectangle the anchors meet at the origin, and the size is the size delta
    // itself.
    const Rect frame = parent && parent->rect_ ? parent->rect_->LocalRect() : Rect{};
    return {frame.At(anchorMin_), frame.At(anchorMax_)};
}

void RectTransform::Place() {
    const Rect anchors = AnchorRect();
    const Vec2 position = anchors.At(pivot_) + anchoredPosition_;
    if (std::exchange(gameObject().position_, position) != position) gameObject().Moved();
    const Vec2 size = anchors.Size() + sizeDelta_;
    if (std::exchange(size_, size) != size) PlaceChildren();
}

void RectTransform::PlaceChildren() {
    for (GameObject* child : gameObject().children_) {
        if (child->rect_) child->rect_->Place();
    }
}

void RectTransform::FollowObject() {
    anchoredPosition_ = gameObject().position_ - AnchorRect().At(pivot_);
}
