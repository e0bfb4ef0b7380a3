#pragma once

#include <vector>

#include "platform/scene/component.h"

// Points are screen points.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
};

// An event goes to the graphic under the pointer or, failing a listener of its kind there, to the nearest object above
// that has one; all running listeners on that object get it.

class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    // At the release, wherever it happens; earlier when another object takes over with a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    // Released on the object that was pressed.
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PointerListener() = default;
};

class DragListener {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) = 0;
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    // Notches; positive is away from the player.
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};

// Has a say in whether the pointer hits the graphics on and below its object.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

protected:
    ~RaycastFilter() = default;
};

// The scene's pointer settings. Without one the defaults hold.
class EventSystem : public Component {
public:
    static constexpr int kUsualDragThreshold = 10;

    int pixelDragThreshold = kUsualDragThreshold;

    // Every object with a graphic under that point, the frontmost first.
    static std::vector<Ref<GameObject>> RaycastAll(Vec2 screenPoint);
};
