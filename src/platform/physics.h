#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

// Colliders, overlap queries and contacts. Every collider is a trigger: nothing pushes anything.

inline constexpr int kLayerCount = 32;

// A set of physics layers.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(int layer) { return {1u << layer}; }
    static LayerMask Named(std::string_view name);

    bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr bool Has(int layer) const { return (bits & Of(layer).bits) != 0; }
};

// A circle or a box in the world. A point is a circle of radius 0.
struct Shape {
    static Shape Circle(Vec2 centre, float radius) { return {centre, radius}; }
    static Shape Box(const Affine& toWorld, const Rect& rect);

    Rect Bounds() const;
    bool Overlaps(const Shape& other) const;

    Vec2 centre;
    float radius = 0;
    bool box = false;
    Vec2 halfWidth;  // from a box's centre to the middle of a side
    Vec2 halfHeight;
};

// The room that an object takes up, on the object's layer. It moves, turns and scales with the object, and counts
// only while it is running.
class Collider : public Component {
public:
    // Two colliders are told of each other only if at least one of them makes contacts. Queries see every collider.
    // A contact ends at the fixed step after the two part or one is switched off, and at once when one is destroyed.
    void SetMakesContacts(bool makesContacts) { Change(makesContacts_, makesContacts); }
    bool MakesContacts() const { return makesContacts_; }
    // Like the sizes, in the object's own space.
    void SetOffset(Vec2 offset) { Change(offset_, offset); }
    Vec2 Offset() const { return offset_; }

    virtual Shape WorldShape() const = 0;
    Rect Bounds() const { return WorldShape().Bounds(); }

protected:
    template <class T>
    void Change(T& field, T value) {
        field = value;
        Refile();
    }

private:
    friend class ColliderIndex;
    friend class Contacts;

    // What the index knows of it.
    struct Filing {
        int proxy = -1;
        int layer = 0;
        bool hasMoved = false;
        bool makesContacts = false;
        Shape shape;
    };

    void Awake() final { WatchMoves(); }
    void OnEnable() final { Refile(); }
    void OnMoved() final { Refile(); }
    void OnLayerChanged() final { Refile(); }
    void OnDepthChanged() final { Refile(); }
    void OnDisable() final;
    void OnDestroy() final;
    void Refile();

    Vec2 offset_;
    bool makesContacts_ = false;
    Filing filed_;
    std::vector<std::uint64_t> partners_;  // the serials of those it has a contact with
    bool awaitsFiling_ = false;
    // Where it is in the index's lists: while it waits to be filed, and while it is filed and makes contacts.
    std::size_t filingSlot_ = 0;
    std::size_t makerSlot_ = 0;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}

    void SetSize(Vec2 size) { Change(size_, size); }
    Vec2 Size() const { return size_; }
    Shape WorldShape() const override;

private:
    Vec2 size_;
};

// Stays round: the larger of its object's two scales counts.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

    Shape WorldShape() const override;

private:
    float radius_;
};

namespace Physics {

// Both settings outlast the scene. Make them before the colliders that they concern.
void NameLayer(int layer, std::string name);
void IgnoreContacts(LayerMask these, LayerMask those);

// Throws when no layer has the name.
int LayerNamed(std::string_view name);

// The lists are ordered by `GameObject::depth`, lowest first, then by age, oldest first. The single results are the
// first of that order, or null.
Ref<Collider> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapCircleAll(Vec2 centre, float radius, LayerMask layers = LayerMask::All());
Ref<Collider> OverlapPoint(Vec2 point, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapPointAll(Vec2 point, LayerMask layers = LayerMask::All());

}  // namespace Physics
