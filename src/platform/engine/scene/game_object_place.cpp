/*
 * Works out places in the world only when they are asked for. The setters store local values and
 * call Moved, which marks the object and tells watchers here and below. ToWorld recomputes when
 * the object is marked or its parent's revision is not the one last used, so branches without
 * watchers can be left unmarked.
 */
#include "platform/scene/component.h"
#include "platform/ui/rect_transform.h"

void GameObject::SetLocalPosition(Vec2 position) {
    if (std::exchange(position_, position) == position) return;
    if (rect_) rect_->FollowObject();
    Moved();
}

void GameObject::SetLocalRotation(float degrees) {
    if (std::exchange(rotation_, degrees) != degrees) Moved();
}

void GameObject::SetLocalScale(Vec2 scale) {
    if (std::exchange(scale_, scale) != scale) Moved();
}

void GameObject::SetYaw(float degrees) {
    if (std::exchange(yaw_, degrees) != degrees) Moved();
}

void GameObject::SetLevel(bool level) {
    if (std::exchange(level_, level) != level) Moved();
}

void GameObject::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->ToWorld().Inverse() * position : position);
}

void GameObject::SetRotation(float degrees) {
    // A level object does not turn with its parent. Under a parent at 30 degrees, asking for 90
    // stores 60, or 90 if level.
    SetLocalRotation(degrees - (parent_ && !level_ ? parent_->Rotation() : 0));
}

const Affine& GameObject::ToWorld() const {
    // The parent is brought up to date first, as its revision rises only then.
    const Affine* parentToWorld = parent_ ? &parent_->ToWorld() : nullptr;
    if (parent_ && parent_->worldRevision_ != parentRevisionUsed_) toWorldStale_ = true;
    if (toWorldStale_) {
        const float narrowing = yaw_ == 0 ? 1 : Vec2::AtAngle(yaw_).x;
        const Vec2 scale{scale_.x * narrowing, scale_.y};
        if (!parentToWorld) {
            toWorld_ = Affine::Of(position_, rotation_, scale);
        } else if (level_) {
            toWorld_ = Affine::Of(*parentToWorld * position_, rotation_, scale * parentToWorld->Scale());
        } else {
            toWorld_ = *parentToWorld * Affine::Of(position_, rotation_, scale);
        }
        parentRevisionUsed_ = parent_ ? parent_->worldRevision_ : 0;
        ++worldRevision_;
        toWorldStale_ = false;
    }
    return toWorld_;
}

void GameObject::Moved() {
    // Watchers have been told since the last ToWorld and hear nothing more until it is called
    // again.
    if (std::exchange(toWorldStale_, true)) return;
    for (Component* watcher : watchers_) watcher->OnMoved();
    // The count includes this object's own watchers, so equality means there are none further
    // down.
    if (watchersBelow_ == static_cast<int>(watchers_.size())) return;
    for (GameObject* child : children_) {
        if (child->watchersBelow_ > 0) child->Moved();
    }
}

void GameObject::CountWatchers(int change) {
    for (GameObject* object = this; object; object = object->parent_) object->watchersBelow_ += change;
}
