/*
 * Answers game code's questions about layers and places from state kept for each engine: layer
 * names here, ignored pairs in the contacts, colliders in the index. The index visits overlaps in
 * no set order, so the queries rank them themselves, and a point is asked about as a circle of
 * radius zero.
 */
#include "platform/physics.h"

#include <stdexcept>

#include "platform/engine/physics/collider_index.h"
#include "platform/engine/physics/contacts.h"
#include "platform/per_engine.h"

namespace {

struct LayerNames {
    std::array<std::string, kLayerCount> byLayer;
};

using Rank = std::pair<float, std::uint64_t>;

// Lower depth comes first, and at equal depth the lower serial: (1, 9) goes before (2, 3), and (2,
// 3) before (2, 5).
Rank RankOf(const ColliderIndex::Entry& entry) {
    return {entry.depth, entry.serial};
}

}  // namespace

LayerMask LayerMask::Named(std::string_view name) {
    return Of(Physics::LayerNamed(name));
}

void Physics::NameLayer(int layer, std::string name) {
    PerEngine<LayerNames>().byLayer.at(layer) = std::move(name);
}

void Physics::IgnoreContacts(LayerMask these, LayerMask those) {
    PerEngine<Contacts>().Ignore(these, those);
}

int Physics::LayerNamed(std::string_view name) {
    const auto& names = PerEngine<LayerNames>().byLayer;
    const auto found = std::ranges::find(names, name);
    // Layers without a name hold an empty string, so an empty name would otherwise match the first
    // of them. If two layers share a name, the lower one is found.
    if (name.empty() || found == names.end()) {
        throw std::invalid_argument("no physics layer is named \"" + std::string(name) + "\"");
    }
    return static_cast<int>(found - names.begin());
}

Ref<Collider> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    const ColliderIndex::Entry* first = nullptr;
    PerEngine<ColliderIndex>().ForEachEntry(Shape::Circle(centre, radius), layers, [&](const auto& met) {
        // The pointer leads into the index's own entries, so it must be used before anything more
        // is filed.
        if (!first || RankOf(met) < RankOf(*first)) first = &met;
    });
    return first ? first->collider : nullptr;
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 centre, float radius, LayerMask layers) {
    std::vector<std::pair<Rank, Collider*>> met;
    PerEngine<ColliderIndex>().ForEachEntry(Shape::Circle(centre, radius), layers, [&](const auto& entry) {
        met.emplace_back(RankOf(entry), entry.collider);
    });
    std::ranges::sort(met);
    std::vector<Ref<Collider>> all;
    all.reserve(met.size());
    for (const auto& [rank, collider] : met) all.push_back(collider);
    return all;
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
}

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point, LayerMask layers) {
    return OverlapCircleAll(point, 0, layers);
}
