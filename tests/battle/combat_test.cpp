/*
 * Checks blows, missiles and the battle's clock in small scenes: a test places a tree or releases
 * wardens, runs the battle until a condition holds or a time limit passes, and compares health,
 * speed, balance or label texts. Components are changed directly where waiting would take too
 * long, for example by setting the clock near a stage's limit. References to wardens can go empty
 * when a warden dies, so later checks test them first or look the warden up on the board by its
 * id.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "battle/time_elapsed.h"
#include "battle/trees/anim_auto_kill.h"
#include "battle/trees/bullet_stat.h"
#include "battle/wardens/creep_counter.h"
#include "battle/wardens/creep_stats.h"
#include "platform/pathfinding.h"
#include "support/battle.h"

namespace {

// A warden that is no longer on the board reads as -1. That is below any full health, so a wait
// for less than full health also ends when the warden has died.
float HealthOf(Driver& game, int id) {
    for (const BoardReading::Warden& warden : Board(game).wardens) {
        if (warden.id == id) return warden.health;
    }
    return -1;
}

// Gives the first text of that name, or an empty string when none is on the screen.
std::string LabelText(Driver& game, std::string_view name) {
    for (const ScreenReading::Text& text : game.Screen().texts) {
        if (text.name == name) return text.text;
    }
    return "";
}

}  // namespace

TEST(Combat, AWardenDiesOnceHoweverOftenItIsStruck) {
    Battle game;
    Send(game, WardenCode::spikeep, 2);
    ASSERT_TRUE(game.RunUntil([&] { return Board(game).wardens.size() == 2; }, 3));
    EXPECT_EQ(LabelText(game, "WardensOut"), "2");
    const Ref<LifeSystem> theirs = ReleaseOpposing(game, WardenCode::spikeep);
    game.Frames(2);
    const float sparthen = Board(game).sparthen;

    game.engine.MakeCurrent();
    std::vector<Ref<LifeSystem>> mine;
    for (LifeSystem* life : FindAllByType<LifeSystem>()) {
        if (life->ownerId == 1) mine.push_back(life);
    }
    ASSERT_EQ(mine.size(), 2);
    for (LifeSystem* struck : {theirs.Get(), mine.front().Get()}) {
        struck->ReduceHealthBar(1000);
        // The second blow falls on a warden that the first has already killed, before any frame
        // has passed; it must not start another death, count or payment.
        struck->ReduceHealthBar(1000);
    }
    EXPECT_EQ(FindAllByType<AnimAutoKill>().size(), 2);  // one death each
    // Two wardens died, but only the player's own enters this count. Likewise only the opponent's
    // pays below: 1 in all, where a double payment would give 2.
    EXPECT_EQ(FindByType<CreepCounter>()->deadCount, 1);
    game.Frames();
    EXPECT_EQ(Board(game).sparthen, sparthen + 1);
    EXPECT_EQ(LabelText(game, "WardensOut"), "1");
}

TEST(Combat, ASaberTreeHurtsWithItsFirstSwing) {
    Battle game;
    ASSERT_TRUE(Build(game, TreeCode::saberTree, {4, 8}));
    game.Run(2);  // grown
    const Ref<LifeSystem> warden = ReleaseOpposing(game, WardenCode::ironcroc, 0, CentreOf({4, 8}) + Vec2{0.45f, 0});
    game.Frames(2);
    // The wait below tests the reference before the health, because a warden killed outright has
    // no health left to read and counts as hurt.
    const float full = warden->ennemyHealth;
    // One swing lasts less than the cool-down that parts it from the next.
    ASSERT_TRUE(game.RunUntil([&] { return !warden || warden->ennemyCurrentHealth < full; }, 0.8));
}

// A missile that starts where its target stands has no way to go, and still hits.
TEST(Combat, EachMissileHitsAWardenStandingOnItsTree) {
    for (TreeCode tree : {TreeCode::arrowTree, TreeCode::canonTree, TreeCode::manaTree}) {
        SCOPED_TRACE(NameOf(tree));
        Battle game;
        ASSERT_TRUE(Build(game, tree, {4, 8}));
        game.Run(2);
        const Ref<LifeSystem> warden = ReleaseOpposing(game, WardenCode::hipporock, 0, CentreOf({4, 8}));
        game.Frames();
        game.engine.MakeCurrent();
        // Held in place, so that the missile starts and ends at the same point. A direction worked
        // out by dividing by that distance of zero would not be finite, which the checks at the
        // end would catch.
        warden->objectToDestroy->Get<PathAgent>()->canMove = false;
        // Read while the warden surely exists; afterwards it is followed by this id alone.
        const int id = warden->spawnPrefabStruc->wardenUniqueID;
        const float full = warden->ennemyHealth;
        ASSERT_TRUE(game.RunUntil([&] { return HealthOf(game, id) < full; }, 2));
        for (bulletStat* missile : FindAllByType<bulletStat>()) {
            EXPECT_TRUE(std::isfinite(missile->gameObject().Position().x));
        }
        EXPECT_TRUE(std::isfinite(HealthOf(game, id)));
    }
}

TEST(Clock, TheCountdownStopsAtNothingLeft) {
    Battle game;
    game.engine.MakeCurrent();
    // The timer counts up to 240, so 2 s are left and the run of 5 s goes past the end. The label
    // must then stand at zero instead of going negative.
    FindByType<TimeElapsed>()->timer = 238;
    game.Run(5);
    EXPECT_EQ(LabelText(game, "Countdown"), "00:00:00");
    EXPECT_EQ(FindByType<TimeElapsed>()->currentGameStage, TimeElapsed::GameStage::stage2);
}

// A warden keeps the strength of the stage in which it set out.
TEST(Clock, LaterWardensAreTougherAndThenFaster) {
    struct Case {
        float secondsLeft;
        float lifeFactor;
        float speedFactor;
    };
    // The cases lie one second beside the limits: 121 s left sets the timer to 119 and keeps the
    // card's values, 119 s left triples the life, and 59 s left also doubles the speed.
    for (const Case& stage : {Case{121, 1, 1}, Case{119, 3, 1}, Case{59, 3, 2}}) {
        SCOPED_TRACE(stage.secondsLeft);
        Battle game;
        game.engine.MakeCurrent();
        FindByType<TimeElapsed>()->timer = 240 - stage.secondsLeft;
        // Lets the clock take in the new time before the warden sets out, since its strength is
        // settled then.
        game.Frames();
        const Ref<LifeSystem> warden = ReleaseOpposing(game, WardenCode::spikeep);
        game.Frames(2);
        const EnnemyData& card = *warden->objectToDestroy->Get<CreepStats>()->ennemyData;
        EXPECT_EQ(warden->ennemyHealth, card.creepLife * stage.lifeFactor);
        EXPECT_EQ(warden->objectToDestroy->Get<PathAgent>()->maxSpeed, card.runSpeed * stage.speedFactor);
    }
}
