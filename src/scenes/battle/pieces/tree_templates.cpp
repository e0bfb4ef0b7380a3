/*
 * Builds trees from their cards, along with the missiles and impacts of those that attack.
 * DressTree stores a template in the card, loads the sounds and prepares each level's missile and
 * impact; the tree itself is assembled by BuildTree whenever the template is used. Passive trees
 * stop early in both steps. Melee trees carry blades with colliders instead of firing missiles.
 */
#include "scenes/battle/pieces/tree_templates.h"

#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/bullet_stat.h"
#include "battle/trees/select_place.h"
#include "platform/resources.h"
#include "scenes/battle/pieces/field_art.h"

namespace {

constexpr Vec2 kPlot{0.6f, 0.6f};
constexpr int kBlades = 3;
constexpr float kBladeWidth = 0.2f;

struct Weapon {
    TreeCode tree;
    const char* word;  // in the names of its sounds and its impact
    const char* missile;
    float missileRadius;
};
// Each tree that is not passive needs a row here, or DressTree refuses its card.
constexpr Weapon kWeapons[] = {
    {TreeCode::arrowTree, "arrow", "missiles/arrow", 0.04f},
    {TreeCode::saberTree, "saber", "", 0},
    {TreeCode::canonTree, "canon", "missiles/cannonball", 0.2f},
    {TreeCode::manaTree, "mana", "missiles/orb", 0.08f},
};

GridVorl& AddFootprint(GameObject& tree) {
    auto& footprint = tree.AddChild("Footprint").Add<GridVorl>();
    footprint.tower = true;
    footprint.xNumbNode = footprint.yNumbNode = 2;
    // Both axes start half a cell in: cells of 0.3 would start at 0.15.
    footprint.startNodeX = footprint.startNodeY = footprint.nodeSize / 2;
    footprint.gridColor = {1, 0, 0, 0.5f};
    footprint.sprite = CellTemplate(Layer::kFootprint);
    footprint.gridCanvasParent = footprint.gameObject().AddChild("Cells");
    // The cells are drawn from the fields set above, so the size, template and parent must be in
    // place first. They are then switched off until something shows them.
    footprint.DrawGridSprite();
    footprint.enableGridSprite(false, true);
    return footprint;
}

void AddBlades(GameObject& hub, const ItemData& card) {
    // The reach comes from the first level's range and is read once, when the tree is built.
    const float reach = card.towerLvlData[0].range;
    for (int index = 0; index < kBlades; ++index) {
        GameObject& blade = hub.AddChild("Blade");
        // Three blades stand at 0, 120 and 240 degrees.
        blade.SetLocalRotation(index * 360.f / kBlades);
        blade.SetLayer(Layer::kWeapon);
        auto& edge = blade.Add<BoxCollider>(Vec2{kBladeWidth, reach});
        // Moving the box out by half its length puts its inner end on the hub, so a reach of 2
        // covers from 0 to 2 and not from -1 to 1.
        edge.SetOffset({0, reach / 2});
        edge.SetMakesContacts(true);
        blade.Add<bulletStat>().towerData = &card;
    }
}

void BuildTree(GameObject& tree, const ItemData& card) {
    GameObject& soil = tree.AddChild("Soil");
    AddFieldSprite(soil, "grounds/soil", Order::kSoil);
    // The soil is an obstacle with a collider of its own, the same size as the tree's.
    for (GameObject* part : {&tree, &soil}) {
        part->SetTag(Tag::kObstacle);
        part->Add<BoxCollider>(kTreeCollider);
    }
    tree.SetLayer(Layer::kPreview);
    Place::Sized(kPlot).ApplyTo(tree);
    tree.Add<Image>().color = kClear;  // takes the presses
    AddWorldMessages(tree, Theme::kGold);
    Skeleton& body = AddFigure(tree.AddChild("Body"), "trees/" + NameOf(card.treecode), Order::kTree);

    auto& place = tree.Add<SelectPlace>();
    place.towerData = &card;
    place.towerGridVorl = AddFootprint(tree);
    place.growingSound = AudioClip::Load("sounds/grow");
    // A passive tree can be placed and grows, but has no weapon, aim or blades.
    if (card.passive) return;

    auto& weapon = tree.Add<AimAndShoot>();
    weapon.towerData = &card;
    weapon.growingSound = place.growingSound;
    weapon.fireSound = card.missileSound;
    weapon.rootRotation = tree.AddChild("Aim");
    // The aim point follows the rig's "aim" bone, so the body must exist by now. Blades hang from
    // this point and turn with it.
    weapon.rootRotation->Add<BoneLink>(body, "aim");
    if (card.melee) AddBlades(*weapon.rootRotation, card);
}

Template MissileTemplate(const Weapon& weapon, int level) {
    return {"Missile", [weapon, level](GameObject& missile) {
                missile.SetLayer(Layer::kWeapon);
                SpriteRenderer& picture = AddFieldSprite(missile, weapon.missile, Order::kMissile);
                // Only the picture grows with the level: 1 times at level 0, 1.3 times at level 2.
                // The collider keeps the weapon's radius.
                picture.size = picture.size * (1 + 0.15f * level);
                missile.Add<CircleCollider>(weapon.missileRadius).SetMakesContacts(true);
                missile.Add<bulletStat>();
            }};
}

}  // namespace

Template CellTemplate(int layer) {
    return {"GridBox", [layer](GameObject& cell) {
                cell.SetLayer(layer);
                AddFieldSprite(cell, "grounds/cell", 0);
            }};
}

void DressTree(ItemData& card) {
    // The template refers to the card itself, so the card has to stay put. Because it is read when
    // a tree is built, the sounds and missiles set further down are included.
    card.itemGO = {card.itemName, [&card](GameObject& tree) { BuildTree(tree, card); }};
    if (card.passive) return;
    const Weapon* weapon = std::ranges::find(kWeapons, card.treecode, &Weapon::tree);
    if (weapon == std::end(kWeapons))
        throw AssetError("balance/trees.json", NameOf(card.treecode) + " must be passive");
    card.missileSound = AudioClip::Load(Text("sounds/shot_", weapon->word));
    card.missileImpactSound = AudioClip::Load(Text("sounds/impact_", weapon->word));
    // Levels count from 0 in row order. Melee rows get no missile, but still get an impact.
    for (int level = 0; TowerLvlData & row : card.towerLvlData) {
        if (!card.melee) row.missile = MissileTemplate(*weapon, level++);
        row.missileImpact = EffectTemplate(Text("fx/impact_", weapon->word));
    }
}
