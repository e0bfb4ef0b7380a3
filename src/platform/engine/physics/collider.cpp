/*
 * Reports a collider's switching off and destruction to the collider index and the contacts, and
 * works out the world shape of boxes and circles.
 */
#include "platform/engine/physics/collider_index.h"
#include "platform/engine/physics/contacts.h"
#include "platform/per_engine.h"

void Collider::OnDisable() {
    PerEngine<ColliderIndex>().Remove(*this);
}

void Collider::OnDestroy() {
    PerEngine<ColliderIndex>().Forget(*this);
    PerEngine<Contacts>().EndAllOf(*this);
}

void Collider::Refile() {
    // One already waiting is not queued twice: its shape is read when the queue is worked off, so
    // later changes are included.
    if (Running() && !awaitsFiling_) PerEngine<ColliderIndex>().FileLater(*this);
}

Shape BoxCollider::WorldShape() const {
    return Shape::Box(gameObject().ToWorld(), Rect::Around(Offset(), size_));
}

Shape CircleCollider::WorldShape() const {
    const Affine& toWorld = gameObject().ToWorld();
    const Vec2 scale = toWorld.Scale();
    return Shape::Circle(toWorld * Offset(), std::abs(radius_) * std::max(scale.x, scale.y));
}
