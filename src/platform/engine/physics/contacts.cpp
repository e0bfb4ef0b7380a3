#include "platform/engine/physics/contacts.h"

#include <algorithm>
#include <iterator>
#include <span>

#include "platform/engine/core/prefetch.h"
#include "platform/engine/physics/collider_index.h"
#include "platform/per_engine.h"

namespace {

// Most objects have only a few components; a handler may add or remove some while they are being told.
constexpr std::size_t kListenersAtHand = 16;
constexpr std::size_t kDeafBits = 64;

}  // namespace

void Contacts::Ignore(LayerMask these, LayerMask those) {
    for (int layer = 0; layer < kLayerCount; ++layer) {
        if (these.Has(layer)) ignored_[layer] = ignored_[layer] | those;
        if (those.Has(layer)) ignored_[layer] = ignored_[layer] | these;
    }
}

void Contacts::Step() {
    FindTouching();
    // By index: a handler may end contacts, though it never adds or erases one.
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        for (std::size_t side = 0; side < 2; ++side) {
            PrefetchAhead(i, contacts_.size(), sizeof(BoxCollider),
                          [&](std::size_t j) { return contacts_[j].sides[side].collider; });
        }
        Contact& contact = contacts_[i];
        auto& [older, younger] = contact.sides;
        Report(older, younger.collider, contact.touching);
        Report(younger, older.collider, contact.touching);
    }
    EraseParted();
}

void Contacts::EndAllOf(Collider& destroyed) {
    std::vector<Serials> ending;
    ending.reserve(destroyed.partners_.size());
    for (std::uint64_t partner : destroyed.partners_) ending.push_back(std::minmax(partner, destroyed.Serial()));
    std::ranges::sort(ending);
    for (const Serials& serials : ending) {
        Contact* contact = Find(serials);
        if (!contact) continue;
        contact->touching = false;
        const bool older = serials.first == destroyed.Serial();
        Report(contact->sides[older ? 1 : 0], &destroyed, false);
        contact->sides[older ? 0 : 1].collider = nullptr;
    }
}

// Every pair has a collider that makes contacts, so those few look for the others. Nothing reads the crowd that they
// meet beyond what the index keeps of it, unless the pair is new.
void Contacts::FindTouching() {
    for (Contact& contact : contacts_) contact.touching = false;
    auto& index = PerEngine<ColliderIndex>();
    const std::vector<Collider*>& makers = index.ContactMakers();
    for (Collider* maker : makers) {
        const LayerMask layers{~ignored_[maker->filed_.layer].bits};
        index.ForEachEntry(maker->filed_.shape, layers, [&](const ColliderIndex::Entry& met) {
            // Two that make contacts meet twice: the older finds the pair.
            if (met.serial == maker->Serial() || (met.makesContacts && met.serial < maker->Serial())) return;
            Touch(*maker, *met.collider, met.serial);
        });
    }
    AddFound();
}

void Contacts::Touch(Collider& maker, Collider& met, std::uint64_t metSerial) {
    const bool makerIsOlder = maker.Serial() < metSerial;
    const Serials serials = makerIsOlder ? Serials{maker.Serial(), metSerial} : Serials{metSerial, maker.Serial()};
    if (Contact* known = Find(serials)) {
        known->touching = true;
    } else if (&maker.gameObject() != &met.gameObject()) {
        const Side first{makerIsOlder ? &maker : &met}, second{makerIsOlder ? &met : &maker};
        found_.push_back({serials, {first, second}, true});
    }
}

void Contacts::AddFound() {
    if (found_.empty()) return;
    std::ranges::sort(found_, {}, &Contact::serials);
    const auto [end, last] = std::ranges::unique(found_, {}, &Contact::serials);
    found_.erase(end, last);
    for (Contact& contact : found_) {
        auto& [older, younger] = contact.sides;
        older.collider->partners_.push_back(contact.serials.second);
        younger.collider->partners_.push_back(contact.serials.first);
    }
    // Into a list kept from step to step: a crowd's contacts are too many to merge in a buffer taken every time.
    merged_.clear();
    std::ranges::merge(contacts_, found_, std::back_inserter(merged_), {}, &Contact::serials, &Contact::serials);
    std::swap(contacts_, merged_);
    found_.clear();
}

void Contacts::EraseParted() {
    std::erase_if(contacts_, [](const Contact& contact) {
        if (contact.touching) return false;
        auto& [older, younger] = contact.sides;
        if (older.collider) std::erase(older.collider->partners_, contact.serials.second);
        if (younger.collider) std::erase(younger.collider->partners_, contact.serials.first);
        return true;
    });
}

Contacts::Contact* Contacts::Find(Serials serials) {
    const auto found = std::ranges::lower_bound(contacts_, serials, {}, &Contact::serials);
    return found != contacts_.end() && found->serials == serials ? &*found : nullptr;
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
    GameObject& object = own->gameObject();
    const auto& components = object.components_;
    const std::uint64_t deaf = call == &Component::OnTriggerStay ? object.deafToStay_ : 0;
    if (components.size() < kDeafBits && deaf == (std::uint64_t{1} << components.size()) - 1) return;
    std::array<Component*, kListenersAtHand> atHand;
    std::vector<Component*> many;
    if (components.size() > atHand.size()) many.resize(components.size());
    const std::span<Component*> listeners = many.empty() ? std::span(atHand).first(components.size()) : many;
    std::ranges::transform(components, listeners.begin(), &std::unique_ptr<Component>::get);
    for (std::size_t i = 0; i < listeners.size(); ++i) {
        const std::uint64_t bit = i < kDeafBits ? std::uint64_t{1} << i : 0;
        Component* listener = listeners[i];
        if ((deaf & bit) != 0 || !listener->Running() || !other->Alive() || !due()) continue;
        (listener->*call)(*other);
        const bool stillThere = i < components.size() && components[i].get() == listener;
        if (listener->deafToStay_ && stillThere) object.deafToStay_ |= bit;
    }
}
