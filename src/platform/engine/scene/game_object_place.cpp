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
    SetLocalRotation(degrees - (parent_ && !level_ ? parent_->Rotation() : 0));
}

const Affine& GameObject::ToWorld() const {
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
    if (std::exchange(toWorldStale_, true)) return;
    watchers_.ForEach([](Component* watcher) { watcher->OnMoved(); });
    if (watchersBelow_ == watchers_.Size()) return;
    for (GameObject* child : children_) {
        if (child->watchersBelow_ > 0) child->Moved();
    }
}

void GameObject::CountWatchers(int change) {
    for (GameObject* object = this; object; object = object->parent_) object->watchersBelow_ += change;
}

bool GameObject::MoveWatchers::Contains(const Component* watcher) const {
    bool found = false;
    ForEach([&](const Component* each) { found = found || each == watcher; });
    return found;
}

void GameObject::MoveWatchers::Add(Component* watcher) {
    if (count_ < kNear) {
        near_[count_] = watcher;
    } else {
        far_.push_back(watcher);
    }
    ++count_;
}

// The order stays: the first of the far ones moves up into the object.
bool GameObject::MoveWatchers::Remove(const Component* watcher) {
    const int nearCount = std::min(count_, kNear);
    const auto nearEnd = near_.begin() + nearCount;
    if (const auto found = std::find(near_.begin(), nearEnd, watcher); found != nearEnd) {
        std::copy(found + 1, nearEnd, found);
        if (!far_.empty()) {
            near_[kNear - 1] = far_.front();
            far_.erase(far_.begin());
        }
    } else if (std::erase(far_, watcher) == 0) {
        return false;
    }
    --count_;
    return true;
}
