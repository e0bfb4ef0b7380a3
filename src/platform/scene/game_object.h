#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"
#include "platform/ref.h"

class Component;
class RectTransform;

// An object's own lists, kept with the objects.
template <class T>
using ObjectList = std::vector<T, ObjectHeap::Allocator<T>>;

// Whether a search also looks at objects that are switched off.
enum class Among { active, all };

// What stays the same when an object gets another parent.
enum class Keep { worldPlace, localPlace };

// A thing in a scene: a name, a place, children and components.
class GameObject : public Object {
public:
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    GameObject& AddChild(std::string name, Vec2 localPosition = {});
    ~GameObject() override;

    std::uint64_t Serial() const { return serial_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag);
    // The physics layer, 0 to 31.
    int Layer() const { return layer_; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // The tree that this object belongs to outlives scene changes.
    void KeepAcrossScenes();

    // The tree.
    GameObject* Parent() const { return parent_; }
    void SetParent(GameObject* parent, Keep keep = Keep::worldPlace);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject& Child(int index) const { return *children_.at(index); }
    std::vector<Ref<GameObject>> Children() const { return {children_.begin(), children_.end()}; }
    int SiblingIndex() const;
    // On a canvas later siblings are drawn over earlier ones. An index past the end means the last place.
    void SetSiblingIndex(int index);
    bool IsAtOrBelow(const GameObject& other) const;
    // The first object of that name at any depth below, active or not.
    Ref<GameObject> FindBelow(std::string_view name) const;
    void DestroyChildren();

    // The place in the parent's space. Rotations are degrees, anticlockwise.
    Vec2 LocalPosition() const { return position_; }
    void SetLocalPosition(Vec2 position);
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale);
    // The turn about its own upright axis, as of a card being flipped.
    float Yaw() const { return yaw_; }
    void SetYaw(float degrees);

    // The place in the world.
    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const { return rotation_ + (parent_ && !level_ ? parent_->Rotation() : 0); }
    void SetRotation(float degrees);
    const Affine& ToWorld() const;
    // A level object follows its parent's position and scale but not its turns: its rotation is the world's, as a
    // name or a health bar that stays upright on the screen.
    bool Level() const { return level_; }
    void SetLevel(bool level);

    // Decides between colliders when a query wants only one: the lowest wins. Children do not inherit it.
    float Depth() const { return depth_; }
    void SetDepth(float depth);

    // Components. Outside a scene builder or a template the new one wakes at once; it starts before its first update.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    template <class T>
    T& GetOrAdd() {
        T* found = Find<T>();
        return found ? *found : Add<T>();
    }
    const ObjectList<std::unique_ptr<Component>>& Components() const { return components_; }
    RectTransform* RectOrNull() const { return rect_; }

    // `Find` also takes an interface that is no component.
    template <class T>
    T* Find() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Ref<T> Get() const {
        return Find<T>();
    }
    // On this object or above it.
    template <class T>
    Ref<T> GetInParent() const {
        T* found = Find<T>();
        return found || !parent_ ? Ref<T>(found) : parent_->GetInParent<T>();
    }
    // On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Among among = Among::active) const {
        T* found = nullptr;
        VisitComponents(among, [&](Component& component) { return !(found = dynamic_cast<T*>(&component)); });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Among among = Among::active) const {
        std::vector<Ref<T>> all;
        VisitComponents(among, [&](Component& component) {
            if (auto* found = dynamic_cast<T*>(&component)) all.push_back(found);
            return true;
        });
        return all;
    }

private:
    friend class Component;
    friend class Contacts;
    friend class RectTransform;
    friend class World;

    GameObject();
    Component& Attach(std::unique_ptr<Component> component);
    // Stops, with false, when `visit` gives false.
    bool VisitComponents(Among among, const std::function<bool(Component&)>& visit) const;
    void RefreshActivity();
    void MarkActivity(std::vector<Ref<Component>>& affected);
    void Moved();
    // Counts `change` more watchers at and below this object, on it and all above it.
    void CountWatchers(int change);

    // What a moving object's every frame reads comes first, in as few of the processor's cache lines as can be: its
    // place, how it is worked out, who watches it move and, for contacts, its components. A child's place is worked
    // out anew when its parent's has been since; only where something watches moves is it marked at once, so that a
    // crowd's figures are not all visited at every step.
    mutable bool toWorldStale_ = true;  // then so is that of everything below that watches moves
    bool level_ = false;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool kept_ = false;
    bool dying_ = false;
    int layer_ = 0;
    float depth_ = 0;
    Vec2 position_;
    float rotation_ = 0;
    float yaw_ = 0;
    Vec2 scale_{1, 1};
    GameObject* parent_ = nullptr;
    mutable Affine toWorld_;
    mutable std::uint64_t worldRevision_ = 0;  // how many times `toWorld_` was worked out
    mutable std::uint64_t parentRevisionUsed_ = 0;
    int watchersBelow_ = 0;  // on this object and below it
    std::uint64_t serial_ = 0;
    ObjectList<Component*> watchers_;  // those to tell when it moves
    ObjectList<std::unique_ptr<Component>> components_;
    std::uint64_t deafToStay_ = 0;  // bit i: `components_[i]` is not told that a contact lasts
    RectTransform* rect_ = nullptr;

    ObjectList<GameObject*> children_;
    std::string name_;
    std::string tag_;
};

// Takes the object and all below it out of the game at once. Null is ignored.
void Destroy(GameObject* object);
inline void Destroy(GameObject& object) {
    Destroy(&object);
}

// A recipe for an object that is made many times.
struct Template {
    std::string name;
    std::function<void(GameObject&)> build;

    explicit operator bool() const { return static_cast<bool>(build); }
};

// The object wakes before the call returns and starts later, so the caller can still set its fields.
GameObject& Instantiate(const Template& recipe, Vec2 position, float rotation = 0, GameObject* parent = nullptr);
// The same, at the local place that the template gives it.
GameObject& Instantiate(const Template& recipe, GameObject& parent);
