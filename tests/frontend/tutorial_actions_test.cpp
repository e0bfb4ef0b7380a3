/*
 * Runs the tutorial's TriggerAction inside simulated battles and checks when it reports itself
 * launched and what it changes on the way. A test makes an action with Started, sets the flags and
 * references that choose its kind, lets frames pass, and then reads actionIsLaunched or the state
 * of the battle. The flags must be set before the first of those frames, since startAction is
 * already on. Much of the state sits in objects looked up through the current engine, so the tests
 * make the game's engine current again after frames have run and before they find or create
 * objects.
 */
#include <gtest/gtest.h>

#include "battle/building/open_tower_list.h"
#include "battle/building/ui_confirm.h"
#include "battle/panels/ui_trash.h"
#include "battle/panels/ui_upgrade.h"
#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/spells/spell_cast.h"
#include "battle/time_elapsed.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/wardens/spawn.h"
#include "battle/wardens/spawn_master.h"
#include "battle/watch_ennemy_base.h"
#include "battle/waves/wave_management.h"
#include "frontend/tutorial/trigger_action.h"
#include "platform/pathfinding.h"
#include "progression/results/victory.h"
#include "scenes/battle/interface/wave_board.h"
#include "support/battle.h"
#include "support/spells.h"

namespace {

// Takes the first match without checking that there is one, so the scene must hold at least one T.
// If it holds several, the others are passed over silently.
template <class T>
T& Only() {
    return *FindAllByType<T>(Among::all).front();
}

// The action comes back already started but with no kind chosen. The caller fills in the flags and
// references straight away, before the next frame runs the component.
TriggerAction& Started(Driver& game) {
    game.engine.MakeCurrent();
    auto& action = GameObject::Create("Action").Add<TriggerAction>();
    action.startAction = true;
    return action;
}

// Counts by projection: each warden's owner is compared with board.me, so the rival's wardens on
// the same board are left out.
int OwnWardens(Driver& game) {
    const BoardReading board = Board(game);
    return static_cast<int>(std::ranges::count(board.wardens, board.me, &BoardReading::Warden::owner));
}

TEST(TriggerAction, TheResetLeavesNoFallenBaseStoppedTreeOrQueuedWardenBehind) {
    // With a single life, one rival warden released right on the base is enough to bring it down.
    Battle game({.setup = {.lives = 1}, .wardens = {WardenCode::spikeep}});
    const ZivozudLife& base = *game.scene.mine.base;
    // Four are sent so that some are still queued when the base falls; the later check of an empty
    // field would prove nothing with an empty queue.
    Send(game, WardenCode::spikeep, 4);
    ReleaseOpposing(game, WardenCode::spikeep, 0, game.scene.mine.base->gameObject().LocalPosition());
    ASSERT_TRUE(game.RunUntil([&] { return base.ennemyIsDead; }, 10));
    game.engine.MakeCurrent();
    ASSERT_FALSE(FindByType<SpawnMaster>()->wardenQueue.waiting.empty()) << "wardens still wait to leave";

    // From here on the same base reference is read again, so the reset has to restore the base
    // object in place rather than put another in its stead.
    Started(game).resetLvl = true;
    game.Frames(2);
    game.engine.MakeCurrent();
    EXPECT_FALSE(base.ennemyIsDead);
    EXPECT_EQ(base.ennemyCurrentHealth, base.Health);
    EXPECT_FALSE(PlayerInfo::playerInfo->battleEnded);
    EXPECT_EQ(FindByType<Sparthen>()->currentSparthen, 20);
    // Two frames were run for the reset, so the clock may already have moved a little; the check
    // asks for nearly zero, not zero.
    EXPECT_LT(FindByType<TimeElapsed>()->timer, 0.1f);
    // Gives a warden left over in the queue the time to walk out, which a check right after the
    // reset would miss.
    game.Run(2);
    EXPECT_EQ(OwnWardens(game), 0) << "no queued warden comes out";

    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {4, 17})) << "the defeat no longer covers the field";
    const Ref<LifeSystem> warden = ReleaseOpposing(game, WardenCode::spikeep);
    game.Frames(1);
    // Read one frame after the release, so that the comparison below starts from the warden's
    // health on the field.
    const float health = warden->ennemyCurrentHealth;
    // A warden killed outright leaves the Ref empty, so that is tested first; reading its health
    // afterwards would go through an empty Ref.
    EXPECT_TRUE(game.RunUntil([&] { return !warden || warden->ennemyCurrentHealth < health; }, 8))
        << "a tree grown after the reset shoots";
    EXPECT_FALSE(base.ennemyIsDead);
}

// All cases share one battle and run in table order, so what one leaves behind is there for the
// next. The check after the loop relies on this: the send case leaves spawnSent on.
TEST(TriggerAction, EachWaitEndsOnTheBattlesWordAndClearsOnlyWhatTheTutorialClears) {
    // One wait of the tutorial: arm chooses the kind and its target, happen imitates what the
    // battle or the player would do, and cleared reads the state once the wait is over.
    struct Case {
        const char* name;
        std::function<void(TriggerAction&)> arm;
        std::function<void()> happen;
        std::function<bool()> cleared;  // or kept, for a word that stays
    };
    Battle game({.setup = {.spellPanel = true}, .wardens = {WardenCode::spikeep}});
    game.engine.MakeCurrent();
    Spawn& spawn = *PlayerInfo::Ui("spikeep").Get<Spawn>();
    UIconfirm& confirm = Only<UIconfirm>();
    UItrash& trash = Only<UItrash>();
    UIUpgrade& upgrade = Only<UIUpgrade>();
    SpellCast& spell = Only<SpellCast>();
    WatchEnnemyBase& watch = Only<WatchEnnemyBase>();
    OpenTowerList& bar = *game.scene.cardBar;
    // The lambdas hold references to the objects found above and to the game. Where a kind needs
    // two flags, as the bar does with openTowerList and waitForClic, a chained assignment sets
    // both.
    const Case cases[] = {
        {"confirm", [&](TriggerAction& a) { a.confirmbool = true, a.uIconfirm = confirm; },
         [&] { confirm.UIconfirmClick = true; }, [&] { return !confirm.UIconfirmClick; }},
        {"trash", [&](TriggerAction& a) { a.trash = true, a.trashUI = trash; }, [&] { trash.uitrashclic = true; },
         [&] { return !trash.uitrashclic; }},
        {"press", [&](TriggerAction& a) { a.spawnClick = true, a.spawn = spawn; }, [&] { spawn.spawnClick = true; },
         [&] { return !spawn.spawnClick; }},
        {"send", [&](TriggerAction& a) { a.spawnSent = true, a.spawn = spawn; }, [&] { spawn.spawnSent = true; },
         [&] { return spawn.spawnSent; }},
        {"bar", [&](TriggerAction& a) { a.openTowerList = a.waitForClic = true, a.openTowerListcs = bar; },
         [&] { bar.listOpened = true; }, [&] { return bar.listOpened; }},
        {"camera", [&](TriggerAction& a) { a.watch = true, a.watchEnnemyBase = watch; },
         [&] { watch.watchClic = true; }, [] { return true; }},
        {"spell", [&](TriggerAction& a) { a.castSpell = true, a.spellCast = spell; }, [&] { spell.spellIsUsed = true; },
         [&] { return spell.spellIsUsed; }},
        {"selection", [&](TriggerAction& a) { a.selectTree = true, a.selectTreeGO = trash; },
         [&] { trash.selectedTower = trash.gameObject(); }, [] { return true; }},
        {"upgrade", [&](TriggerAction& a) { a.upgrade = true, a.upgradeAction = upgrade, a.selectTreeGO = trash; },
         [&] {
             // This runs after three frames of waiting and before the click, so it sees the button
             // as it is during the wait; the case's last function then checks that it works again.
             EXPECT_FALSE(trash.Get<Button>()->interactable) << "no removal meanwhile";
             upgrade.upgradeClick = true;
         },
         [&] { return trash.Get<Button>()->interactable; }},
        {"crowd", [&](TriggerAction& a) { a.crowd = true, a.crowdSize = 2; },
         [&] {
             // Two releases bring the rival's wardens to the crowdSize of 2 set above.
             for (int warden = 0; warden < 2; ++warden) ReleaseOpposing(game, WardenCode::spikeep);
         },
         [] { return true; }},
        // The clock may pass a stage by within a frame.
        {"clock", [&](TriggerAction& a) { a.clockStage = true, a.stageNumb = 1; },
         [&] { FindByType<TimeElapsed>()->timer = 200; }, [] { return true; }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets an action of its own; those of earlier cases stay in the scene, already
        // launched.
        TriggerAction& action = Started(game);
        test.arm(action);
        game.Frames(3);
        game.engine.MakeCurrent();
        // Guards against a wait that ends by itself or on something an earlier case left behind,
        // which would make the check after the event worthless.
        EXPECT_FALSE(action.actionIsLaunched);
        test.happen();
        game.Frames(2);
        game.engine.MakeCurrent();
        EXPECT_TRUE(action.actionIsLaunched);
        EXPECT_TRUE(test.cleared());
    }
    // Nothing happens in the battle between arming and checking: spawnSent is still on from the
    // send case, and one frame has to be enough.
    TriggerAction& late = Started(game);
    late.spawnSent = true;
    late.spawn = spawn;
    game.Frames(1);
    EXPECT_TRUE(late.actionIsLaunched) << "a batch sent in an earlier step ends the wait at once";
}

// A player may cast the spell before the guide asks for it; the card has burnt away by then.
TEST(TriggerAction, ASpellCastBeforeItsStepEndsTheWaitAtOnce) {
    Battle game({.setup = {.spellPanel = true}});
    game.engine.MakeCurrent();
    // Held as a Ref and not as a plain reference, because the card is destroyed during the test
    // and the Ref then tests false.
    const Ref<SpellCast> card = PlayerInfo::Ui("IceNova").Get<SpellCast>();
    ASSERT_TRUE(card);
    Cast(game, SpellType::IceNova, {0, 0});
    game.Run(3);
    ASSERT_FALSE(card) << "a cast card burns away";
    TriggerAction& action = Started(game);
    action.castSpell = true;
    // The Ref handed over is already empty, so the action has to take a vanished card as a spell
    // that was cast rather than wait for it.
    action.spellCast = card;
    game.Frames(2);
    EXPECT_TRUE(action.actionIsLaunched);
}

TEST(TriggerAction, TheBaseWaitEndsOnceItsLivesAreLostAndClearsTheBoard) {
    Battle game({.setup = {.lives = 10}});
    game.engine.MakeCurrent();
    ZivozudLife& base = *game.scene.mine.base;
    TriggerAction& action = Started(game);
    action.triggerZivozud = action.life = true;
    action.zivozudLife = base;
    // Counted from the 10 lives at the start: at 9 only one is lost and the wait holds, at 8 two
    // are lost and it ends.
    action.hitAmount = 2;
    // This warden shows when the board is cleared: it must still stand after the first lost life
    // and be gone after the second.
    ReleaseOpposing(game, WardenCode::spikeep);
    game.engine.MakeCurrent();
    base.SetLives(9);
    game.Frames(2);
    EXPECT_FALSE(action.actionIsLaunched);
    EXPECT_EQ(Board(game).wardens.size(), 1);
    game.engine.MakeCurrent();
    base.SetLives(8);
    game.Frames(2);
    EXPECT_TRUE(action.actionIsLaunched);
    EXPECT_TRUE(Board(game).wardens.empty());
}

TEST(TriggerAction, TheStopLeavesFreeSpiritsWalkingAndTheRestartSetsAllOff) {
    Battle game({.add = [](BattleScene& battle) { AddWaveRunner(battle); }});
    const Ref<LifeSystem> free = ReleaseOpposing(game, WardenCode::spikeep, 0, Vec2{-1, 2});
    const Ref<LifeSystem> held = ReleaseOpposing(game, WardenCode::spikeep, 0, Vec2{1, 2});
    game.Frames(2);
    game.engine.MakeCurrent();
    // The tag goes on the object that carries the PathAgent, found upwards from the LifeSystem,
    // and not on the LifeSystem's own object.
    free->gameObject().GetInParent<PathAgent>()->gameObject().SetTag("FreeSpirit");
    // Compares the warden's position before and after the given stretch of play; up to 0.05 counts
    // as standing still. The engine is made current twice because the stretch runs the game in
    // between.
    const auto moved = [&](const Ref<LifeSystem>& warden, auto&& during) {
        game.engine.MakeCurrent();
        const Vec2 before = warden->gameObject().Position();
        during();
        game.engine.MakeCurrent();
        return Distance(before, warden->gameObject().Position()) > 0.05f;
    };
    // The pointer to member picks stopWave or restartChrono, while waveManagement is set for both.
    // Each call starts a fresh action.
    const auto act = [&](bool TriggerAction::*flag) {
        TriggerAction& action = Started(game);
        action.waveManagement = true;
        action.*flag = true;
        action.waveManagementcs = FindByType<WaveManagement>();
        game.Frames(2);
        game.engine.MakeCurrent();
        EXPECT_TRUE(action.actionIsLaunched);
    };
    act(&TriggerAction::stopWave);
    EXPECT_FALSE(FindByType<WaveManagement>()->runChrono);
    EXPECT_TRUE(moved(free, [&] { game.Run(0.5); }));
    EXPECT_FALSE(moved(held, [&] { game.Run(0.5); }));
    act(&TriggerAction::restartChrono);
    EXPECT_TRUE(moved(held, [&] { game.Run(0.5); }));
}

TEST(TriggerAction, TheEndOfALevelOpensTheVictoryOnEmptyStarsThatItThenGives) {
    Battle game;
    Started(game).endTutorial = true;
    game.Frames(2);
    game.engine.MakeCurrent();
    Victory& victory = *FindByType<Victory>();
    EXPECT_TRUE(victory.tutorial);
    // The stars must still be at zero shortly after the opening; they are only looked at again
    // once the fade and two more seconds have passed.
    EXPECT_EQ(victory.starNumb, 0);
    game.Run(Victory::kFadeSeconds + 2);
    game.engine.MakeCurrent();
    EXPECT_GE(victory.starNumb, 1);
}

}  // namespace
