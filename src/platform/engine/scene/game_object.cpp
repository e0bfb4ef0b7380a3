/*
 * Manages the tree of game objects: creation, names and tags, activity, parents, and the
 * components attached. The world owns the objects, so the links between parent and child are plain
 * pointers, and destruction is passed on to the world. Changes of parent or activity are first
 * made in the tree and only then told to the components, whose handlers may change it again.
 */
#include "platform/scene/game_object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/scene/world.h"
#include "platform/per_engine.h"
#include "platform/ui/rect_transform.h"

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, GameObject* parent) {
    // Checked before the world adopts anything, so a refusal leaves no object behind.
    if (parent && parent->dying_) throw std::logic_error("\"" + name + "\" was given a destroyed parent");
    GameObject& object = PerEngine<World>().Adopt(std::unique_ptr<GameObject>(new GameObject));
    object.SetName(std::move(name));
    if (parent) object.SetParent(parent, Keep::localPlace);
    return object;
}

GameObject& GameObject::AddChild(std::string name, Vec2 localPosition) {
    GameObject& child = Create(std::move(name), this);
    child.SetLocalPosition(localPosition);
    return child;
}

void GameObject::SetName(std::string name) {
    // The index is given both names, so this must run before `name_` is overwritten.
    if (!dying_) PerEngine<World>().index.byName.Move(*this, name_, name);
    name_ = std::move(name);
}

void GameObject::SetTag(std::string tag) {
    if (!dying_) PerEngine<World>().index.byTag.Move(*this, tag_, tag);
    tag_ = std::move(tag);
}

void GameObject::SetLayer(int layer) {
    if (std::exchange(layer_, layer) == layer) return;
    for (const auto& component : components_) component->OnLayerChanged();
}

void GameObject::SetDepth(float depth) {
    if (std::exchange(depth_, depth) == depth) return;
    for (const auto& component : components_) component->OnDepthChanged();
}

void GameObject::SetActive(bool active) {
    activeSelf_ = active;
    RefreshActivity();
}

void GameObject::KeepAcrossScenes() {
    // The mark goes on the root of the tree, whichever object in it is asked.
    if (parent_) return parent_->KeepAcrossScenes();
    kept_ = true;
}

// The whole tree is marked before any component hears of it, so none sees a half-switched tree.
void GameObject::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    MarkActivity(affected);
    for (const auto& component : affected) {
        // An earlier handler may have destroyed this component, in which case its reference is now
        // empty.
        if (component) component->Reconcile();
    }
}

void GameObject::MarkActivity(std::vector<Ref<Component>>& affected) {
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->activeInHierarchy_);
    // Children depend on this object only through this flag, so when it stays the same nothing
    // below can change. Switching off a parent thus passes over a child that was already off, with
    // its whole branch.
    if (std::exchange(activeInHierarchy_, active) == active) return;
    for (const auto& component : components_) affected.push_back(component.get());
    for (GameObject* child : children_) child->MarkActivity(affected);
}

void GameObject::SetParent(GameObject* parent, Keep keep) {
    if (parent == parent_ || dying_) return;
    // An object put under itself or under one of its descendants would close a loop, and every
    // walk up the parents would run forever.
    if (parent && (parent->dying_ || parent->IsAtOrBelow(*this))) {
        throw std::logic_error("\"" + name_ + "\" cannot go under \"" + parent->name_ + "\"");
    }
    // World place, rotation and the old parent's scale must be read while the old parent is still
    // in place; they are what Keep::worldPlace restores below.
    const Affine before = ToWorld();
    const float rotation = Rotation();
    const Vec2 oldParentScale = parent_ ? parent_->ToWorld().Scale() : Vec2{1, 1};

    if (parent_) {
        std::erase(parent_->children_, this);
        // The watchers of this whole branch leave the counts of the old ancestors and join those
        // of the new. Moved skips branches whose count is zero, so a wrong count would leave
        // watchers untold.
        parent_->CountWatchers(-watchersBelow_);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        parent_->CountWatchers(watchersBelow_);
    }
    // Marked outright, because ToWorld notices a changed parent only by its revision number, and
    // the old and the new parent may happen to have the same one.
    Moved();
    if (rect_) rect_->Place();

    if (keep == Keep::worldPlace) {
        const Vec2 parentScale = parent_ ? parent_->ToWorld().Scale() : Vec2{1, 1};
        // Scale 2 under a parent of 3 is 6 in the world; under a new parent of 1.5 it becomes 2 *
        // 3 / 1.5 = 4, which is 6 again. A new parent with a scale of zero cannot be divided by,
        // so the local scale is then kept.
        if (parentScale.x > 0 && parentScale.y > 0) SetLocalScale(scale_ * oldParentScale / parentScale);
        SetRotation(rotation);
        SetPosition(before.origin);
    }
    for (const auto& component : GetAllInChildren<Component>(Among::all)) component->OnParentChanged();
    RefreshActivity();
}

int GameObject::SiblingIndex() const {
    if (!parent_) return 0;
    return static_cast<int>(std::ranges::find(parent_->children_, this) - parent_->children_.begin());
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent_ || dying_) return;
    auto& siblings = parent_->children_;
    std::erase(siblings, this);
    // Clamped after this object is taken out, so the index is its final place: moving A to 2 in A,
    // B, C gives B, C, A, and so does 9.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), this);
}

bool GameObject::IsAtOrBelow(const GameObject& other) const {
    return this == &other || (parent_ && parent_->IsAtOrBelow(other));
}

Ref<GameObject> GameObject::FindBelow(std::string_view name) const {
    // Everything below one child is searched before the next child, so a match deep under the
    // first wins over a later direct child.
    for (GameObject* child : children_) {
        if (child->name_ == name) return child;
        if (auto found = child->FindBelow(name)) return found;
    }
    return nullptr;
}

void GameObject::DestroyChildren() {
    for (const auto& child : Children()) Destroy(child);
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    if (dying_) throw std::logic_error("a component was added to the destroyed \"" + name_ + "\"");
    Component& added = *components_.emplace_back(std::move(component));
    // Each bit stands for a place in `components_`. Clearing them makes Contacts::Report try all
    // components again and learn anew which are deaf.
    deafToStay_ = 0;
    added.gameObject_ = this;
    if (auto* rect = dynamic_cast<RectTransform*>(&added)) {
        rect_ = rect;
        rect->Attached();
    }
    PerEngine<World>().Adopt(added);
    return added;
}

bool GameObject::VisitComponents(Among among, const std::function<bool(Component&)>& visit) const {
    for (const auto& component : components_) {
        if (!visit(*component)) return false;
    }
    return std::ranges::all_of(children_, [&](const GameObject* child) {
        // A child that is passed over counts as true, so the walk goes on to its siblings; only a
        // false from `visit` ends it everywhere.
        return (among == Among::active && !child->activeSelf_) || child->VisitComponents(among, visit);
    });
}

void Destroy(GameObject* object) {
    if (object) PerEngine<World>().Destroy(*object);
}

GameObject& Instantiate(const Template& recipe, Vec2 position, float rotation, GameObject* parent) {
    GameObject& object = GameObject::Create(recipe.name, parent);
    PerEngine<World>().Build([&] {
        recipe.build(object);
        // Set after the recipe, so these override any place it chose. They are world values, even
        // under a parent.
        object.SetPosition(position);
        object.SetRotation(rotation);
    });
    return object;
}

GameObject& Instantiate(const Template& recipe, GameObject& parent) {
    GameObject& object = parent.AddChild(recipe.name);
    PerEngine<World>().Build([&] { recipe.build(object); });
    return object;
}
