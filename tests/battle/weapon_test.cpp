/*
 * Checks how the weapons of trees fly, how long they last and which numbers they take from the
 * card set. Fire makes a missile the way the first two tests need it, from the card's prefab and
 * with a target, and the tests then run frames and look at where it is or whether it still exists.
 * The last test skips the flight and reads only what UpdateTowerData fills in.
 */
#include <gmock/gmock.h>

#include "battle/trees/bullet_stat.h"
#include "scenes/balance/card_set.h"
#include "support/battle.h"

namespace {

// The engine must be current before this is called. The card is set ahead of UpdateTowerData,
// which takes its numbers from it. Missiles destroy themselves, so callers keep the result in a
// Ref, which turns false once the missile is gone.
bulletStat& Fire(TreeCode tree, Vec2 from, GameObject& target) {
    const ItemData& card = CardSet::Get().trees.at(tree);
    auto& carrier = *Instantiate(card.towerLvlData[0].missile, from).Get<bulletStat>();
    carrier.towerData = &card;
    carrier.target = target;
    carrier.UpdateTowerData(0, 0);
    return carrier;
}

}  // namespace

TEST(Weapon, AHomingMissileStopsOnItsTargetFollowsItAndGoesWithIt) {
    Battle game;
    game.engine.MakeCurrent();
    GameObject& target = GameObject::Create("Target");
    target.SetPosition({0.05f, 0});
    const Ref<bulletStat> missile = Fire(TreeCode::arrowTree, {}, target);
    game.Frames(2);
    // Exact equality: the missile lands on the target's position instead of overshooting it.
    EXPECT_EQ(missile->gameObject().Position(), target.Position());
    target.SetPosition({0.05f, 0.05f});
    game.Frames();
    EXPECT_EQ(missile->gameObject().Position(), target.Position());
    target.SetActive(false);
    game.Frames(2);
    EXPECT_FALSE(missile);
}

TEST(Weapon, AMissileLastsHalfASecondHitOrNotWhileABladeStays) {
    Battle game;
    game.engine.MakeCurrent();
    GameObject& far = GameObject::Create("Far");
    far.SetPosition({0, 20});
    const Ref<bulletStat> missile = Fire(TreeCode::manaTree, {}, far);
    const float speed = CardSet::Get().trees.at(TreeCode::manaTree).towerLvlData[0].missileSpeed;
    game.Run(0.4);
    ASSERT_TRUE(missile);
    // The tolerance is the distance covered in one frame. The target is 20 away, so the missile is
    // still in flight here, and it is gone by 0.55 seconds without having hit.
    EXPECT_NEAR(missile->gameObject().Position().y, speed * 0.4f, speed / Driver::kFramesPerSecond);
    game.Run(0.15);
    EXPECT_FALSE(missile);

    ASSERT_TRUE(Build(game, TreeCode::saberTree, {4, 4}));
    game.engine.MakeCurrent();
    const auto blades = [] {
        return std::ranges::count_if(FindAllByType<bulletStat>(),
                                     [](bulletStat* weapon) { return weapon->towerData->melee; });
    };
    const auto before = blades();
    EXPECT_GT(before, 0);
    // Four times the half second that a missile lasts.
    game.Run(2);
    EXPECT_EQ(blades(), before);
}

TEST(Weapon, CarriesItsTreesLevelBoundsWithTheBonusAndItsAttackType) {
    Battle game;
    game.engine.MakeCurrent();
    for (const auto& [code, tree] : CardSet::Get().trees) {
        if (tree.passive) continue;
        SCOPED_TRACE(NameOf(code));
        GameObject& carrierObject = GameObject::Create("Weapon");
        auto& carrier = carrierObject.Add<bulletStat>();
        carrier.towerData = &tree;
        // Levels count from 0, so 1 reads the second entry; the 2 is added to both bounds, and a
        // range of 3 to 5 would become 5 to 7.
        carrier.UpdateTowerData(1, 2);
        EXPECT_EQ(carrier.minDamage, tree.towerLvlData[1].minDamage + 2);
        EXPECT_EQ(carrier.maxDamage, tree.towerLvlData[1].maxDamage + 2);
        EXPECT_EQ(carrier.towerCurrentLvl, 1);
        EXPECT_EQ(carrier.attackType, tree.AttackType);
        Destroy(carrierObject);
    }
}
