/*
 * Flattens the scene into a list of items from back to front, each with the brush and mask it is
 * drawn with. The roots are sorted first; a Canvas is then walked depth first, parents before
 * children, while any other root adds one item.
 */
#include "platform/engine/drawing/draw_list.h"

#include "platform/graphics/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/masks.h"

const std::vector<DrawItem>& DrawList::Collect() {
    sorted_.clear();
    for (const auto& [serial, drawable] : roots) sorted_.push_back(drawable);
    // Roots with equal layer and order keep the map's serial order, which an unstable sort could
    // lose.
    std::ranges::stable_sort(sorted_, {},
                             [](const Drawable* d) { return std::pair(d->sortingLayer, d->sortingOrder); });

    items_.clear();
    const Brush view{.toScreen = Screen::FromWorld(), .clip = Screen::Viewport()};
    for (Drawable* root : sorted_) {
        if (typeid(*root) == typeid(Canvas)) {
            AddTree(root->gameObject(), view, nullptr);
        } else {
            Add(*root, view, nullptr);
        }
    }
    return items_;
}

// `view` maps the world, not the object, to the screen.
void DrawList::AddTree(const GameObject& object, Brush view, const Mask* mask) {
    const Mask* maskBelow = mask;
    for (const auto& component : object.Components()) {
        if (!component->Running()) continue;
        // This pass ends before anything is added, so a modifier also reaches drawables listed
        // ahead of it. The view is a copy, so its changes reach the children but not the object's
        // siblings.
        if (const auto* modifier = dynamic_cast<const BrushModifier*>(component.get())) modifier->Modify(view);
        if (const Component& held = *component; typeid(held) == typeid(Mask))
            maskBelow = static_cast<const Mask*>(component.get());
    }
    // The mask's own object is drawn under the outer mask; its children get the new one.
    if (maskBelow == mask || maskBelow->showMaskGraphic) {
        for (const auto& component : object.Components()) {
            auto* drawable = component->Running() ? dynamic_cast<Drawable*>(component.get()) : nullptr;
            if (drawable) Add(*drawable, view, mask);
        }
    }
    for (int index = 0; index < object.ChildCount(); ++index) {
        const GameObject& child = object.Child(index);
        if (child.ActiveSelf() && !child.Find<Canvas>()) AddTree(child, view, maskBelow);
    }
}

void DrawList::Add(Drawable& drawable, Brush view, const Mask* mask) {
    view.toScreen = view.toScreen * drawable.gameObject().ToWorld();
    view.tint = view.tint * drawable.color;
    items_.push_back({&drawable, view, mask});
}
