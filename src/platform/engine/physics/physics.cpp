#include "platform/physics.h"

#include <stdexcept>

#include "platform/engine/physics/collider_index.h"
#include "platform/engine/physics/contacts.h"
#include "platform/per_engine.h"

namespace {

struct LayerNames {
    std::array<std::string, kLayerCount> byLayer;
};

std::pair<float, std::uint64_t> Rank(const Collider* collider) {
    return {collider->gameObject().depth, collider->Serial()};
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
    if (name.empty() || found == names.end()) {
        throw std::invalid_argument("no physics layer is named \"" + std::string(name) + "\"");
    }
    return static_cast<int>(found - names.begin());
}

Ref<Collider> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    Collider* first = nullptr;
    std::pair<float, std::uint64_t> firstRank;
    PerEngine<ColliderIndex>().ForEachEntry(Shape::Circle(centre, radius), layers,
                                            [&](const ColliderIndex::Entry& met) {
                                                const std::pair rank{met.object->depth, met.serial};
                                                if (!first || rank < firstRank)
                                                    std::tie(first, firstRank) = std::pair{met.collider, rank};
                                            });
    return first;
}

std::vector<Ref<Collider>> Physics::OverlapCircleAll(Vec2 centre, float radius, LayerMask layers) {
    std::vector<Ref<Collider>> all;
    PerEngine<ColliderIndex>().ForEachOverlap(Shape::Circle(centre, radius), layers,
                                              [&](Collider& met, const Shape&) { all.push_back(met); });
    std::ranges::sort(all, {}, Rank);
    return all;
}

Ref<Collider> Physics::OverlapPoint(Vec2 point, LayerMask layers) {
    return OverlapCircle(point, 0, layers);
}

std::vector<Ref<Collider>> Physics::OverlapPointAll(Vec2 point, LayerMask layers) {
    return OverlapCircleAll(point, 0, layers);
}
