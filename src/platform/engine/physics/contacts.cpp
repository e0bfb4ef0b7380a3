#include "platform/engine/physics/contacts.h"

#include "platform/engine/physics/collider_index.h"
#include "platform/per_engine.h"

void Contacts::Ignore(LayerMask these, LayerMask those) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (these.Has(layer)) ignored_[layer] = ignored_[layer] | those;
        if (those.Has(layer)) ignored_[layer] = ignored_[layer] | these;
    }
}

void Contacts::Step() {
    FindTouching();
    for (auto& [serials, contact] : contacts_) {
        auto& [older, younger] = contact.sides;
        Report(older, younger.collider, contact.touching);
        Report(younger, older.collider, contact.touching);
    }
    std::erase_if(contacts_, [](const auto& entry) { return !entry.second.touching; });
}

void Contacts::EndAllOf(Collider& destroyed) {
    for (auto& [serials, contact] : contacts_) {
        if (serials.first != destroyed.Serial() && serials.second != destroyed.Serial()) continue;
        contact.touching = false;
        Report(contact.sides[serials.first == destroyed.Serial() ? 1 : 0], &destroyed, false);
    }
}

// A pair of which neither has changed stays as it was.
void Contacts::FindTouching() {
    auto& index = PerEngine<ColliderIndex>();
    const auto changed = index.TakeChanged();
    for (auto& [serials, contact] : contacts_) {
        for (const Side& side : contact.sides) {
            if (!side.collider || side.collider->awaitsContacts_) contact.touching = false;
        }
    }

    const LayerMask makingContacts = index.LayersMakingContacts();
    for (Collider* collider : changed) {
        collider->awaitsContacts_ = false;
        if (!collider->Running()) continue;
        const LayerMask candidates = collider->MakesContacts() ? LayerMask::All() : makingContacts;
        const LayerMask layers{candidates.bits & ~ignored_[collider->filed_.layer].bits};
        index.ForEachOverlap(collider->filed_.shape, layers, [&](Collider& other, const Shape&) {
            // One that still awaits its turn will find this pair itself.
            if (other.awaitsContacts_ || &other.gameObject() == &collider->gameObject()) return;
            if (!collider->MakesContacts() && !other.MakesContacts()) return;
            collider->Serial() < other.Serial() ? Touch(*collider, other) : Touch(other, *collider);
        });
    }
}

void Contacts::Touch(Collider& older, Collider& younger) {
    const auto [entry, added] = contacts_.try_emplace({older.Serial(), younger.Serial()});
    if (added) entry->second.sides = {Side{older}, Side{younger}};
    entry->second.touching = true;
}

// Any handler may destroy or switch off either collider; nobody then hears that the two touch.
void Contacts::Report(Side& side, Collider* other, bool touching) {
    Collider* own = side.collider;
    const auto due = [&] { return !touching || (own->Running() && other->Running()); };
    if (!own || !other || !due()) return;
    const bool entered = std::exchange(side.entered, touching);
    if (!entered && !touching) return;

    auto call = &Component::OnTriggerExit;
    if (touching) call = entered ? &Component::OnTriggerStay : &Component::OnTriggerEnter;
    std::vector<Component*> listeners;
    listeners.reserve(own->gameObject().Components().size());
    for (const auto& component : own->gameObject().Components()) listeners.push_back(component.get());
    for (Component* listener : listeners) {
        if (listener->Running() && other->Alive() && due()) (listener->*call)(*other);
    }
}
