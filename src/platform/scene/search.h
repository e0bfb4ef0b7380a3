/*
 * Finds objects by name or tag, and components by type. The typed searches walk a list in serial
 * order and check activity at each call, since that list can also hold components of inactive
 * objects.
 */
#pragma once

#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/serial_list.h"

// Searches of the whole scene. They see only active objects, give the oldest first, and are cheap enough for every
// frame.

Ref<GameObject> FindByName(std::string_view name);
Ref<GameObject> FindByTag(std::string_view tag);
std::vector<Ref<GameObject>> FindAllByTag(std::string_view tag);

namespace detail {
using ComponentsBySerial = SerialList<Component>;
const ComponentsBySerial& ComponentsOfType(std::type_index type, bool (*matches)(const Component&));

template <class T>
const ComponentsBySerial& ComponentsOfType() {
    // The cast also accepts classes derived from T.
    return ComponentsOfType(typeid(T), [](const Component& any) { return dynamic_cast<const T*>(&any) != nullptr; });
}
}  // namespace detail

template <class T>
Ref<T> FindByType() {
    for (const auto& [serial, component] : detail::ComponentsOfType<T>()) {
        // Only the object's activity counts, so a disabled component can be returned.
        if (component->gameObject().ActiveInHierarchy()) return static_cast<T*>(component);
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAllByType(Among among = Among::active) {
    // Collected apart from the list, whose iterators a component made or destroyed by the caller
    // could invalidate.
    std::vector<Ref<T>> all;
    for (const auto& [serial, component] : detail::ComponentsOfType<T>()) {
        if (among == Among::all || component->gameObject().ActiveInHierarchy())
            all.push_back(static_cast<T*>(component));
    }
    return all;
}
