/*
 * Reads the computer players' profiles and their building settings from one JSON file, and dresses
 * a builder with the latter. The two settings objects each load the file in their constructor and
 * are reached through `PerEngine`; wrong shapes are reported there, while reading. `DressBotBuild`
 * then joins each kind's offsets with that kind's tree from the card set.
 */
#include "scenes/balance/bot_profiles.h"

#include "platform/per_engine.h"
#include "scenes/balance/card_set.h"
#include "scenes/balance/checked.h"

namespace {

constexpr auto kFile = "balance/bots.json";
// By the builder's kinds.
constexpr TreeCode kKindCodes[BotBuilderSettings::kKinds] = {
    TreeCode::arrowTree, TreeCode::saberTree, TreeCode::canonTree, TreeCode::manaTree, TreeCode::purifying};

std::vector<BotPlayer> ReadProfiles(const JsonAsset& list) {
    std::vector<BotPlayer> profiles;
    for (const JsonAsset& profile : list.Items()) {
        profile.AllowOnly({"name", "level"});
        if (profile.At("name").String().empty()) profile.At("name").Fail("must not be empty");
        profiles.push_back({.botName = profile.At("name").String(), .botLvl = Member<BotLvl>(profile.At("level"))});
    }
    if (profiles.empty()) list.Fail("must hold a profile");
    return profiles;
}

Vec2 ReadPair(const JsonAsset& value) {
    const auto items = value.Items();
    if (items.size() != 2) value.Fail("must hold two numbers");
    return {items[0].Number(), items[1].Number()};
}

BotOccupancyLayout ReadLayout(const JsonAsset& layout) {
    layout.AllowOnly({"start", "centreCorrection", "points"});
    const Vec2 start = ReadPair(layout.At("start"));
    const JsonAsset points = layout.At("points");
    const auto counts = points.Items();
    // Not read with `ReadPair`, because these are counts of nodes, x before y, and go through
    // `WholeNumber`.
    if (counts.size() != 2) points.Fail("must hold two numbers");
    return {.startGridOnX = start.x,
            .startGridOnY = start.y,
            .yCenterCorrect = layout.At("centreCorrection").Number(),
            .xNumbNode = WholeNumber(counts[0], 1),
            .yNumbNode = WholeNumber(counts[1], 1)};
}

}  // namespace

const BotProfiles& BotProfiles::Get() {
    return PerEngine<BotProfiles>();
}

BotProfiles::BotProfiles() {
    const JsonAsset file = JsonAsset::Load(kFile);
    file.AllowOnly({"full", "half", "builder"});
    full = ReadProfiles(file.At("full"));
    half = ReadProfiles(file.At("half"));
    // With equal lengths, an index that is valid in one list is valid in the other.
    if (half.size() != full.size()) file.At("half").Fail("must have as many profiles as \"full\"");
}

const BotBuilderSettings& BotBuilderSettings::Get() {
    return PerEngine<BotBuilderSettings>();
}

BotBuilderSettings::BotBuilderSettings() {
    // Takes the builder's part alone; the names at the top of the file are checked by the
    // `BotProfiles` constructor.
    const JsonAsset builder = JsonAsset::Load(kFile).At("builder");
    builder.AllowOnly({"anchorOffsets", "occupancy"});
    const JsonAsset offsets = builder.At("anchorOffsets");
    offsets.AllowOnly({"arrowTree", "saberTree", "canonTree", "manaTree", "purifying"});
    // The kind is the position in `kKindCodes`, and the code's name is the key: kind 1 reads
    // "saberTree".
    for (int kind = 0; kind < kKinds; ++kind) anchorOffsets[kind] = ReadPair(offsets.At(NameOf(kKindCodes[kind])));
    const JsonAsset occupancy = builder.At("occupancy");
    occupancy.AllowOnly({"full", "half"});
    full = ReadLayout(occupancy.At("full"));
    half = ReadLayout(occupancy.At("half"));
}

void DressBotBuild(BotBuild& builder) {
    const BotBuilderSettings& settings = BotBuilderSettings::Get();
    // Emptied first, so that dressing a builder twice still leaves one entry a kind, each at its
    // kind's index.
    builder.botChooseDT.clear();
    for (int kind = 0; kind < BotBuilderSettings::kKinds; ++kind) {
        // The same index is cast to the builder's own enumeration, so `kKindCodes` must keep that
        // enumeration's order. The entry takes the address of the card set's tree, not a copy, so
        // the set has to outlive its use by the builder.
        builder.botChooseDT.push_back(
            {.listOfDefendingTrees = static_cast<BotChooseDefendingTree::ListOfDefendingTrees>(kind),
             .defendingTreeData = &CardSet::Get().trees.at(kKindCodes[kind]),
             .startOffsetX = settings.anchorOffsets[kind].x,
             .startOffsetY = settings.anchorOffsets[kind].y});
    }
    builder.fullGroundGrid = settings.full;
    builder.halfGroundGrid = settings.half;
}
