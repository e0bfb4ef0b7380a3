/*
 * Finds the object that a pointer event belongs to and calls the listeners on it. The draw list is
 * searched backwards, so what is drawn last is hit first; from that frontmost hit the search
 * climbs through the parents to the nearest object with a running listener of the wanted kind. A
 * press settles its press target and its drag target, and the later up and drag events go to these
 * two, wherever the pointer is by then. The release clears this state for the next press.
 */
#include "platform/engine/input/pointer_router.h"

#include <ranges>

#include "platform/graphics/camera.h"
#include "platform/per_engine.h"
#include "platform/scene/search.h"
#include "platform/ui/masks.h"

namespace {

// An object scaled to nothing has no inverse, so it covers no point.
bool Covers(const Graphic& graphic, Vec2 worldPoint) {
    const Affine& toWorld = graphic.gameObject().ToWorld();
    return toWorld.Determinant() != 0 && graphic.Box().Contains(toWorld.Inverse() * worldPoint);
}

bool FiltersLetThrough(const GameObject* object, Vec2 point) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            const auto* filter = dynamic_cast<const RaycastFilter*>(component.get());
            if (filter && component->Running() && !filter->IsRaycastLocationValid(point)) return false;
        }
    }
    return true;
}

// The objects hit, lazily, the frontmost first.
auto Hits(std::span<const DrawItem> shown, Vec2 point) {
    const auto hit = [point, worldPoint = Screen::ToWorld(point)](const DrawItem& item) {
        const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
        if (!graphic || !graphic->raycastTarget || !item.brush.clip.Contains(point)) return false;
        // A not-equal stencil makes the mask a hole: a point inside the mask misses the item,
        // whereas with another mask a point outside it does.
        const bool cutOut = graphic->material.stencilComp == Material::kStencilNotEqual;
        if (item.mask && Covers(*item.mask->Get<Graphic>(), worldPoint) == cutOut) return false;
        return Covers(*graphic, worldPoint) && FiltersLetThrough(&graphic->gameObject(), point);
    };
    return shown | std::views::reverse | std::views::filter(hit) |
           std::views::transform([](const DrawItem& item) { return &item.drawable->gameObject(); });
}

template <class Listener>
std::vector<Ref<Component>> ListenersOn(const GameObject* object) {
    // A list of its own, so handlers may add or remove components while Send goes through it.
    std::vector<Ref<Component>> listeners;
    if (!object) return listeners;
    for (const auto& component : object->Components()) {
        if (component->Running() && dynamic_cast<Listener*>(component.get())) listeners.push_back(component.get());
    }
    return listeners;
}

template <class Listener>
GameObject* TargetAt(std::span<const DrawItem> shown, Vec2 point) {
    auto hits = Hits(shown, point);
    // Only the frontmost hit counts: if neither it nor an ancestor listens, it still shields what
    // lies behind.
    GameObject* object = hits.empty() ? nullptr : hits.front();
    while (object && ListenersOn<Listener>(object).empty()) object = object->Parent();
    return object;
}

template <class Listener, class Param>
void Send(const GameObject* object, void (Listener::*handler)(Param), std::type_identity_t<Param> event) {
    for (Component* component : ListenersOn<Listener>(object)) {
        // Asked again here, since an earlier handler in this loop may have stopped the component.
        if (component && component->Running()) (dynamic_cast<Listener*>(component)->*handler)(event);
    }
}

const std::vector<DrawItem>& Shown() {
    return PerEngine<DrawList>().Collect();
}

}  // namespace

std::vector<Ref<GameObject>> EventSystem::RaycastAll(Vec2 screenPoint) {
    std::vector<Ref<GameObject>> objects;
    for (GameObject* object : Hits(Shown(), screenPoint)) objects.push_back(object);
    return objects;
}

GameObject* PointerRouter::PressTarget(std::span<const DrawItem> shown, Vec2 point) {
    return TargetAt<PointerListener>(shown, point);
}

void PointerRouter::Press(Vec2 point) {
    const auto& shown = Shown();
    pressPosition_ = point;
    pressed_ = PressTarget(shown, point);
    // The two targets can differ: a press on a button inside a draggable list goes to the button,
    // the drag to the list.
    dragged_ = TargetAt<DragListener>(shown, point);
    dragging_ = false;
    Send(pressed_, &PointerListener::OnPointerDown, {point, point});
}

void PointerRouter::Move(Vec2 point) {
    if (!dragged_) return;
    const PointerEvent event{point, pressPosition_};
    if (!dragging_) {
        const EventSystem* settings = FindByType<EventSystem>();
        const int threshold = settings ? settings->pixelDragThreshold : EventSystem::kUsualDragThreshold;
        // With a threshold of 10, a pointer pressed at (100, 100) starts the drag at (106, 108),
        // exactly 10 away.
        if (Distance(point, pressPosition_) < threshold) return;
        dragging_ = true;
        Send(dragged_, &DragListener::OnBeginDrag, event);
        // A drag that belongs to another object ends the press early; clearing it keeps Release
        // from sending a second up or a click.
        if (pressed_ != dragged_) Send(std::exchange(pressed_, nullptr), &PointerListener::OnPointerUp, event);
    }
    Send(dragged_, &DragListener::OnDrag, event);
}

void PointerRouter::Release(Vec2 point) {
    const PointerEvent event{point, pressPosition_};
    // Settled before OnPointerUp goes out, because that handler may change what lies under the
    // pointer.
    const bool click = pressed_ && PressTarget(Shown(), point) == pressed_;
    Send(pressed_, &PointerListener::OnPointerUp, event);
    if (click) Send(pressed_, &PointerListener::OnPointerClick, event);
    if (dragging_) Send(dragged_, &DragListener::OnEndDrag, event);
    *this = {};
}

void PointerRouter::Wheel(Vec2 point, float notches) {
    Send(TargetAt<WheelListener>(Shown(), point), &WheelListener::OnWheel, notches);
}
