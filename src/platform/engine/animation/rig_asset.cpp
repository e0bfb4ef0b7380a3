/*
 * Loads each rig file once per engine and looks up its contents by name. `FindPart` leaves a
 * missing name to the caller, while the other lookups throw an error that carries the rig's file
 * name.
 */
#include "platform/engine/animation/rig_asset.h"

#include "platform/per_engine.h"
#include "platform/resources.h"
#include "platform/skeleton.h"
#include "platform/text_format.h"

Rig Rig::Load(const std::string& name) {
    auto& loaded = PerEngine<std::map<std::string, RigAsset>>();
    auto found = loaded.find(name);
    // `ReadRig` runs before anything is stored, so a file that fails leaves no entry and is read
    // again next time. A map does not move its entries when others are added.
    if (found == loaded.end()) found = loaded.emplace(name, ReadRig(Text("rigs/", name, ".json"))).first;
    return Rig(found->second);
}

std::optional<std::size_t> RigAsset::FindPart(std::string_view name) const {
    const auto found = std::ranges::find(parts, name, &RigPart::name);
    if (found == parts.end()) return std::nullopt;
    return found - parts.begin();
}

std::size_t RigAsset::Part(std::string_view name) const {
    const auto part = FindPart(name);
    if (!part) throw AssetError(file, Text("no bone or slot \"", name, '"'));
    return *part;
}

const std::vector<RigPart>& RigAsset::Skin(std::string_view name) const {
    // The empty name stands for the set-up itself and cannot fail.
    if (name.empty()) return parts;
    const auto found = skins.find(name);
    if (found == skins.end()) throw AssetError(file, Text("no skin \"", name, '"'));
    return found->second;
}

const RigAnimation& RigAsset::Animation(std::string_view name) const {
    const auto found = std::ranges::find(animations, name, &RigAnimation::name);
    if (found == animations.end()) throw AssetError(file, Text("no animation \"", name, '"'));
    return *found;
}
