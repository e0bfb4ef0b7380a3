#include "pilot/screen_reading.h"

#include <optional>

#include "platform/engine/input/pointer_router.h"
#include "platform/graphics/camera.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace {

// The centre if it can be, else the first free point of a grid over the rectangle.
std::optional<Vec2> PointReaching(const GameObject& object, const Rect& rect, std::span<const DrawItem> shown) {
    for (float y : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
        for (float x : {0.5f, 0.25f, 0.75f, 0.05f, 0.95f}) {
            if (PointerRouter::PressTarget(shown, rect.At({x, y})) == &object) return rect.At({x, y});
        }
    }
    return std::nullopt;
}

// The object that presses on this graphic go to, unless it is disabled.
const GameObject* ControlOf(const Graphic& graphic) {
    const GameObject* object = graphic.raycastTarget ? &graphic.gameObject() : nullptr;
    while (object && !object->Find<PointerListener>()) object = object->Parent();
    const auto* control = object ? object->Find<Control>() : nullptr;
    return control && !control->interactable ? nullptr : object;
}

// What a text belongs with: the child of its tree's root that holds it, such as a panel of a screen.
const GameObject* LayerOf(const GameObject& object) {
    const GameObject* layer = &object;
    while (layer->Parent() && layer->Parent()->Parent()) layer = layer->Parent();
    return layer;
}

// Whether a graphic of another layer is drawn over the middle of the text that this item draws.
bool Covered(std::span<const DrawItem> shown, std::size_t item, const Rect& text) {
    const GameObject* layer = LayerOf(dynamic_cast<const Graphic*>(shown[item].drawable)->gameObject());
    for (const DrawItem& later : shown.subspan(item + 1)) {
        const auto* graphic = dynamic_cast<const Graphic*>(later.drawable);
        if (!graphic || dynamic_cast<const Label*>(graphic) || LayerOf(graphic->gameObject()) == layer) continue;
        if (later.brush.toScreen.Bounds(graphic->Box()).Intersection(later.brush.clip).Contains(text.Centre())) {
            return true;
        }
    }
    return false;
}

}  // namespace

ScreenReading ScreenReading::Take() {
    ScreenReading reading{.scene = Scenes::Active().name};
    const auto& shown = PerEngine<DrawList>().Collect();
    std::vector<const GameObject*> listed;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const DrawItem& item = shown[i];
        const auto* graphic = dynamic_cast<const Graphic*>(item.drawable);
        if (!graphic) continue;
        const auto* label = dynamic_cast<const Label*>(graphic);
        if (label && !label->text.empty() && item.brush.Shows(label->TextBounds())) {
            const Rect rect = item.brush.toScreen.Bounds(label->TextBounds());
            reading.texts.push_back(
                {label->gameObject().Name(), label->PlainText(), rect, label->Fits(), Covered(shown, i, rect)});
        }
        const GameObject* control = ControlOf(*graphic);
        if (!control || std::ranges::count(listed, control) > 0) continue;
        const Rect rect = item.brush.toScreen.Bounds(graphic->Box()).Intersection(item.brush.clip);
        if (const auto point = rect.Empty() ? std::nullopt : PointReaching(*control, rect, shown)) {
            listed.push_back(control);
            reading.controls.push_back({control->Name(), rect, *point});
        }
    }
    return reading;
}

bool ScreenReading::Shows(std::string_view text) const {
    return std::ranges::any_of(texts, [&](const Text& label) { return label.text.find(text) != std::string::npos; });
}

const ScreenReading::Control* ScreenReading::FindControl(std::string_view name) const {
    const auto found = std::ranges::find(controls, name, &Control::name);
    return found == controls.end() ? nullptr : &*found;
}
