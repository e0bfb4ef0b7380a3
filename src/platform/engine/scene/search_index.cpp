/*
 * Answers searches by name, tag or type from lists that are updated as objects and components come
 * and go. TextIndex files each object under its text and checks activity only when asked.
 * TypeIndex fills a shelf when a type is first searched for, and Add and Remove keep that shelf
 * current from then on. The free functions at the end ask the index of the current engine's World.
 */
#include "platform/engine/scene/search_index.h"

#include "platform/engine/scene/world.h"
#include "platform/per_engine.h"

// An empty `from` finds nothing and an empty `to` files nothing, so the same call also adds a new
// bearer or removes one for good.
void TextIndex::Move(GameObject& object, const std::string& from, const std::string& to) {
    if (const auto bearers = objects_.find(from); bearers != objects_.end()) {
        bearers->second.Take(object.Serial());
        if (bearers->second.empty()) objects_.erase(bearers);
    }
    if (!to.empty()) objects_[to].Put(object.Serial(), &object);
}

Ref<GameObject> TextIndex::FirstActive(std::string_view text) const {
    if (const auto bearers = objects_.find(text); bearers != objects_.end()) {
        for (const auto& [serial, object] : bearers->second) {
            if (object->ActiveInHierarchy()) return object;
        }
    }
    return nullptr;
}

std::vector<Ref<GameObject>> TextIndex::AllActive(std::string_view text) const {
    std::vector<Ref<GameObject>> all;
    if (const auto bearers = objects_.find(text); bearers != objects_.end()) {
        for (const auto& [serial, object] : bearers->second) {
            if (object->ActiveInHierarchy()) all.push_back(object);
        }
    }
    return all;
}

void TypeIndex::Add(Component& component) {
    // Kept apart from the shelves, so that a shelf made later can be filled with the components
    // that already live.
    all_.Put(component.Serial(), &component);
    for (Shelf* shelf : ShelvesFor(component)) shelf->components.Put(component.Serial(), &component);
}

void TypeIndex::Remove(const Component& component) {
    all_.Take(component.Serial());
    for (Shelf* shelf : ShelvesFor(component)) shelf->components.Take(component.Serial());
}

const detail::ComponentsBySerial& TypeIndex::OfType(std::type_index type, bool (*matches)(const Component&)) {
    const auto [entry, isNew] = shelves_.try_emplace(type, Shelf{matches, {}});
    Shelf& shelf = entry->second;
    if (isNew) {
        // The remembered lists do not know the new shelf. If they stayed, later components of a
        // type seen before would never reach it.
        shelvesByExactType_.clear();
        for (const auto& [serial, component] : all_) {
            if (matches(*component)) shelf.components.Put(serial, component);
        }
    }
    return shelf.components;
}

const std::vector<TypeIndex::Shelf*>& TypeIndex::ShelvesFor(const Component& component) {
    // The matches run once per exact type, so they may depend on nothing but the type. Shelf
    // pointers can be kept because an unordered_map does not move its elements when it grows.
    const auto [entry, isNew] = shelvesByExactType_.try_emplace(typeid(component));
    if (isNew) {
        for (auto& [type, shelf] : shelves_) {
            if (shelf.matches(component)) entry->second.push_back(&shelf);
        }
    }
    return entry->second;
}

Ref<GameObject> FindByName(std::string_view name) {
    return PerEngine<World>().index.byName.FirstActive(name);
}

Ref<GameObject> FindByTag(std::string_view tag) {
    return PerEngine<World>().index.byTag.FirstActive(tag);
}

std::vector<Ref<GameObject>> FindAllByTag(std::string_view tag) {
    return PerEngine<World>().index.byTag.AllActive(tag);
}

const detail::ComponentsBySerial& detail::ComponentsOfType(std::type_index type, bool (*matches)(const Component&)) {
    return PerEngine<World>().index.byType.OfType(type, matches);
}
