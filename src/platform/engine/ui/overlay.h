#pragma once

#include "platform/ui.h"

// The pieces of what the platform itself puts over every scene (an advertisement, a purchase's confirmation), which
// cannot use the game's widgets: a canvas of its own that outlives the scenes, boxes hung from it, and its lettering.
namespace overlay {

inline constexpr Color kCream = Color::Hex(0xfff6d8);
inline constexpr Color kOutline = Color::Hex(0x1d2419);

// A root over every scene, at that order, with its behaviour `T`.
template <class T>
T& Open(const char* name, int sortingOrder) {
    GameObject& root = GameObject::Create(name);
    root.KeepAcrossScenes();
    auto& canvas = root.Add<Canvas>();
    canvas.sortingOrder = sortingOrder;
    canvas.FitToScreen();
    return root.Add<T>();
}

// A box of that size hung from one point of its parent.
inline GameObject& AddBox(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& box = parent.AddChild(name);
    auto& rect = box.Add<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return box;
}

// A box over the whole of its parent.
inline GameObject& AddFill(GameObject& parent, const char* name) {
    GameObject& box = parent.AddChild(name);
    auto& rect = box.Add<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return box;
}

// Cream letters with the dark outline of the game's headings.
inline Label& Outlined(Label& label) {
    label.color = kCream;
    label.outlineColor = kOutline;
    label.outlineWidth = 0.11f;
    return label;
}

}  // namespace overlay
