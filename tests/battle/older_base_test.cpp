/*
 * Puts the older base in the place of the scene's own and lets a base fall, to check what is
 * written to the player's profile and shown on the defeat panel. WithOlderBase wraps a battle's
 * options so that the exchange happens while the scene is built; the tests differ in whether a
 * room is given.
 */
#include "battle/base/zivozud_life_net.h"

#include <gmock/gmock.h>

#include "profile/player_data.h"
#include "support/battle.h"
#include "support/room_relay.h"

// The older base keeps its lives as the base does, and ends a battle by rules of its own.

namespace {

// The local side's base, as the older kind: the scene's own stands by, switched off.
ZivozudLifeNet& UseOlderBase(BattleScene& battle) {
    // The new component sits on the same object and takes over the lives, bar, text and other
    // references of the first, so both would work on the same display; the first is therefore
    // switched off. The battle's info and the opponent's base must then point to the new one, or
    // they would go on using the disabled one.
    ZivozudLife& scene = *battle.mine.base;
    auto& older = scene.gameObject().Add<ZivozudLifeNet>();
    older.ownerID = scene.ownerID;
    older.Health = scene.Health;
    older.objectToDestroy = scene.objectToDestroy;
    older.canvasHealthBar = scene.canvasHealthBar;
    older.healthBar = scene.healthBar;
    older.livesText = scene.livesText;
    older.hurt = scene.hurt;
    older.multiSpawn = scene.multiSpawn;
    older.opponentZivozud = battle.theirs.base;
    older.LOST = GameObject::Create("LOST");
    // The defeat panel's figures are found by these names, so each needs a child with a label.
    for (const char* figure : {"Warden sent.txt", "Warden receive.txt", "gameDuration.txt"})
        older.LOST->AddChild(figure).Add<Label>();
    scene.SetEnabled(false);
    battle.info->myZivozudLife = older;
    battle.theirs.base->opponentZivozud = older;
    return older;
}

BattleOptions WithOlderBase(BattleOptions options) {
    // The earlier hook is copied into the new one before being replaced, and runs first, so
    // whatever it adds is there when the base is exchanged.
    options.add = [then = options.add](BattleScene& battle) {
        if (then) then(battle);
        UseOlderBase(battle);
    };
    return options;
}

// With one life left a single loss brings the base down, however many lives the battle began with.
void Falls(ZivozudLife& base) {
    base.SetLives(1);
    base.ReduceHealthBar();
}

}  // namespace

TEST(OlderBase, OfflineItsVictoryIsShownAndWrittenNowhere) {
    Battle game(WithOlderBase({}));
    const int victories = PlayerDATA::playerData->victoryNumb;
    // The opponent's base falls, so this is a victory for the local side; with no room given, the
    // count must stay as it was, both in memory and in the store.
    Falls(*game.scene.theirs.base);
    game.Run(1);
    EXPECT_TRUE(game.scene.theirs.base->ennemyIsDead);
    EXPECT_EQ(PlayerDATA::playerData->victoryNumb, victories);
    EXPECT_EQ(game.Db("victoryNumb").AsInt().value_or(0), victories);
}

TEST(OlderBase, OnlineItsFallWritesADefeatThatCostsATreeAndFillsTheDefeatPanel) {
    Battle game(WithOlderBase(OnFakeRoom(std::make_shared<FakeRoom>())));
    PlayerDATA& profile = *PlayerDATA::playerData;
    // Sets a known number of trees above zero, so that the loss of one is seen as 3 going to 2.
    profile.Store(&PlayerDATA::treeQty, 3);
    const int defeats = profile.defeatNumb, souls = profile.soulQty;
    ZivozudLifeNet& base = *FindByType<ZivozudLifeNet>();
    Falls(base);
    game.Run(1);
    ASSERT_TRUE(base.ennemyIsDead);
    EXPECT_EQ(profile.defeatNumb, defeats + 1);
    EXPECT_EQ(profile.treeQty, 2);
    EXPECT_EQ(profile.soulQty, souls + 100);
    EXPECT_TRUE(profile.lost);
    EXPECT_EQ(base.LOST->FindBelow("Warden receive.txt")->Get<Label>()->text, "0");
    EXPECT_FALSE(base.LOST->FindBelow("gameDuration.txt")->Get<Label>()->text.empty());
}
