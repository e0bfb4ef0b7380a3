/*
 * Builds the tree and warden cards of the game from two JSON files. The constructor goes through
 * the code enums rather than the files, so each card is found by the name of its code, read and
 * checked in full, stored in its map and then dressed there. A warden card also draws on a table
 * of damage by armour that all wardens share. Other code keeps pointers to the cards in the map,
 * so they must stay where they are.
 */
#include "scenes/balance/card_set.h"

#include "scenes/balance/checked.h"
#include "scenes/battle/pieces/tree_templates.h"
#include "scenes/battle/pieces/warden_templates.h"

namespace {

constexpr std::size_t kTreeLevels = 3;

// How much of a row is read depends on the tree: a passive one stops after cost and pollution, a
// melee one before the missile speed. The fields left out keep their defaults, even if the row
// gives them.
TowerLvlData ReadLevel(const JsonAsset& row, const ItemData& tree) {
    row.AllowOnly({"cost", "pollution", "range", "damage", "coolDown", "missileSpeed"});
    TowerLvlData level{.Cost = WholeNumber(row.At("cost"), 1), .Pollution = row.At("pollution").Number()};
    if (tree.passive) return level;

    level.range = Positive(row.At("range"));
    level.coolDown = Positive(row.At("coolDown"));
    // The pair may be equal: [5, 5] passes and [7, 5] fails. As the least must be above 0, the
    // most is too.
    const auto damage = row.At("damage").Items();
    if (damage.size() != 2 || damage[0].Number() > damage[1].Number()) row.At("damage").Fail("must be [least, most]");
    level.minDamage = Positive(damage[0]);
    level.maxDamage = damage[1].Number();
    if (tree.melee) return level;

    level.missileSpeed = row.At("missileSpeed").Number();
    // A missile must cover the whole range within its flight time. If that were 2 seconds, a speed
    // of 100 would allow a range of up to 200. A speed of 0 fails for any range.
    if (level.missileSpeed * TowerLvlData::kMissileSeconds < level.range)
        row.At("missileSpeed").Fail("too slow to reach the edge of the range");
    return level;
}

ItemData ReadTree(TreeCode code, const JsonAsset& card) {
    card.AllowOnly({"name", "attack", "passive", "melee", "homing", "hitsAir", "levels"});
    ItemData tree{.itemName = card.At("name").String(),
                  .treecode = code,
                  .dTtype = MemberNamed<DTtype>(NameOf(code)),
                  .dtCard = Sprite::Load("cards/" + NameOf(code)),
                  .passive = FlagOrFalse(card, "passive"),
                  .melee = FlagOrFalse(card, "melee"),
                  .weaponFollowUnit = FlagOrFalse(card, "homing"),
                  .canAttackAir = FlagOrFalse(card, "hitsAir")};
    // A passive tree needs no attack type, and one given in its card is not looked at.
    if (!tree.passive) tree.AttackType = NameOf(Member<ArrayAttackCoeff::AttackTypes>(card.At("attack")));
    // The flags must be set by now, because ReadLevel decides by `passive` and `melee` what to
    // read.
    for (const JsonAsset& row : card.At("levels").Items()) tree.towerLvlData.push_back(ReadLevel(row, tree));
    if (tree.towerLvlData.size() != (tree.passive ? 1 : kTreeLevels)) {
        card.At("levels").Fail("must have three rows, or one for a passive tree");
    }
    return tree;
}

EnnemyData ReadWarden(WardenCode code, const JsonAsset& card, const JsonAsset& armours) {
    card.AllowOnly({"name", "armor", "flies", "life", "speed", "cost", "income"});
    EnnemyData warden{.flyingUnit = FlagOrFalse(card, "flies"),
                      .wardenCard = Sprite::Load("cards/" + NameOf(code)),
                      .wardenName = card.At("name").String(),
                      .wardenCode = code,
                      .ArmorType = Member<EnnemyData::ArmorTypes>(card.At("armor")),
                      .runSpeed = Positive(card.At("speed")),
                      .creepLife = Positive(card.At("life")),
                      .creepCost = static_cast<float>(WholeNumber(card.At("cost"), 1)),
                      .income = static_cast<float>(WholeNumber(card.At("income"), 0))};
    // One coefficient per attack type, in the order of the enum. Each must be above 0, so no
    // armour cancels an attack entirely.
    for (auto attack : AllMembers<ArrayAttackCoeff::AttackTypes>()) {
        warden.arrayAttackCoeff.push_back({attack, Positive(armours.At(NameOf(warden.ArmorType)).At(NameOf(attack)))});
    }
    return warden;
}

}  // namespace

CardSet::CardSet() {
    const JsonAsset treeFile = JsonAsset::Load("balance/trees.json");
    for (TreeCode code : AllMembers<TreeCode>()) DressTree(trees[code] = ReadTree(code, treeFile.At(NameOf(code))));

    const JsonAsset wardenFile = JsonAsset::Load("balance/wardens.json");
    for (WardenCode code : AllMembers<WardenCode>()) {
        wardens[code] = ReadWarden(code, wardenFile.At("wardens").At(NameOf(code)), wardenFile.At("damageByArmor"));
        DressWarden(wardens[code]);
    }
}
