#include <gmock/gmock.h>

#include "battle/layers.h"
#include "battle/spells/spell_cast.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/creep_stats.h"
#include "battle/watch_ennemy_base.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/pathfinding.h"
#include "scenes/balance/spell_set.h"
#include "support/battle.h"
#include "support/spells.h"

namespace {

BattleOptions WithSpells(BattleSetup setup = {}) {
    setup.spellPanel = true;
    return {.setup = setup, .wardens = {WardenCode::hipporock, WardenCode::wospper}};
}

const SpellCard& CardOf(SpellType type) {
    return SpellSet::Get().spells.at(type);
}

// A spell cast by no card of the bar: a second one of a kind, or the opponent's.
void CastElsewhere(Driver& game, SpellType type, Vec2 at, int ownerId) {
    game.engine.MakeCurrent();
    SpellData& data = *Instantiate(CardOf(type).SpellToUse, at).Get<SpellData>();
    data.radius = CardOf(type).radius;
    data.ownerId = ownerId;
}

Vec2 OnMyGround(Battle& game, Vec2 point) {
    return game.scene.mine.root->ToWorld() * point;
}

void WatchTheirGround(Driver& game) {
    game.Tap(WatchEnnemyBase::kObjectName);
    game.Frames();
}

bool Shooting(const Ref<GameObject>& tree) {
    return tree->Get<AimAndShoot>()->Enabled();
}

bool Iced(const Ref<GameObject>& tree) {
    return tree->FindBelow("Effect") != nullptr;
}

Ref<GameObject> OwnTree(Battle& game) {
    game.engine.MakeCurrent();
    for (SelectPlace* tree : FindAllByType<SelectPlace>()) {
        if (tree->locked && tree->ownerId == game.scene.setup.ownerId) return tree->gameObject();
    }
    return nullptr;
}

std::vector<Ref<PathAgent>> Walkers(Battle& game) {
    std::vector<Ref<PathAgent>> walkers;
    for (const Ref<LifeSystem>& life : game.scene.mine.wardens->GetAllInChildren<LifeSystem>())
        if (const Ref<PathAgent> agent = life->objectToDestroy->Get<PathAgent>()) walkers.push_back(agent);
    return walkers;
}

float HealthOf(const Ref<LifeSystem>& warden) {
    return warden ? warden->ennemyCurrentHealth : 0;
}

}  // namespace

TEST(Spells, AFreezeStopsTheOpponentsTreesInItsCircleForItsDuration) {
    Battle game(WithSpells());
    const Ref<GameObject> caught = GrowOpposing(game, TreeCode::arrowTree, {4, 8});
    const Ref<GameObject> well = GrowOpposing(game, TreeCode::purifying, {6, 8});
    const Ref<GameObject> far = GrowOpposing(game, TreeCode::arrowTree, {4, 16});
    game.Run(2);
    WatchTheirGround(game);
    Cast(game, SpellType::IceNova, caught->Position());

    EXPECT_FALSE(Shooting(caught));
    EXPECT_TRUE(Iced(caught));
    EXPECT_TRUE(Iced(well));
    EXPECT_TRUE(Shooting(far));
    EXPECT_FALSE(Iced(far));

    game.Run(CardOf(SpellType::IceNova).spellDuration + 0.1);
    EXPECT_TRUE(Shooting(caught));
    EXPECT_FALSE(Iced(caught));
    EXPECT_FALSE(Iced(well));
}

TEST(Spells, FreezesHoldOnlyTheOtherSidesTreesAndTheLastToEndLetsThemShoot) {
    Battle game(WithSpells({.startSparthen = 100}));
    ASSERT_TRUE(Build(game, TreeCode::arrowTree, {4, 8}));
    game.Run(2);
    const Ref<GameObject> tree = OwnTree(game);
    const float duration = CardOf(SpellType::IceNova).spellDuration;

    CastElsewhere(game, SpellType::IceNova, tree->Position(), game.scene.setup.ownerId);
    game.Frames();
    EXPECT_TRUE(Shooting(tree));
    EXPECT_FALSE(Iced(tree));

    CastElsewhere(game, SpellType::IceNova, tree->Position(), OpponentOf(game.scene.setup.ownerId));
    game.Run(duration / 2);
    CastElsewhere(game, SpellType::IceNova, tree->Position(), OpponentOf(game.scene.setup.ownerId));
    game.Run(duration / 2 + 0.1);
    EXPECT_FALSE(Shooting(tree)) << "the second freeze still holds";
    game.Run(duration / 2);
    EXPECT_TRUE(Shooting(tree));
    EXPECT_FALSE(Iced(tree));
}

TEST(Spells, AFreezeThatEndsAfterTheBattleLeavesTheTreesStill) {
    Battle game(WithSpells({.lives = 1}));
    const Ref<GameObject> tree = GrowOpposing(game, TreeCode::arrowTree, {4, 8});
    game.Run(2);
    WatchTheirGround(game);
    Cast(game, SpellType::IceNova, tree->Position());
    ReleaseOpposing(game, WardenCode::jadetiger, 0, Vec2{0, -2.8f});
    ASSERT_TRUE(game.RunUntil([] { return PlayerInfo::playerInfo->battleEnded; }, 3));

    game.Run(CardOf(SpellType::IceNova).spellDuration);
    EXPECT_FALSE(Shooting(tree));
}

TEST(Spells, ABurnHurtsTheWardensInItsCircleAtTheCastEverySecondWhereverTheyWalk) {
    Battle game(WithSpells());
    const float startSparthen = Board(game).sparthen;
    const Ref<LifeSystem> caught = ReleaseOpposing(game, WardenCode::hipporock, 0, Vec2{0, 1});
    const Ref<LifeSystem> frail = ReleaseOpposing(game, WardenCode::spikeep, 36, Vec2{0.3f, 1.2f});  // 50 health
    const Ref<LifeSystem> outside = ReleaseOpposing(game, WardenCode::hipporock, 0, Vec2{1.6f, 1});
    game.Frames();
    Cast(game, SpellType::ScutisFire, OnMyGround(game, {0, 1}));
    const Ref<LifeSystem> late = ReleaseOpposing(game, WardenCode::hipporock, 0, Vec2{0, 1});

    game.Run(1.5);
    EXPECT_EQ(HealthOf(caught), 400 - 2 * 20);
    EXPECT_EQ(HealthOf(frail), 50 - 2 * 20);

    ASSERT_EQ(CardOf(SpellType::ScutisFire).spellDuration, 3) << "the figures below count three ticks";
    game.Run(2);
    EXPECT_EQ(HealthOf(caught), 400 - 3 * 20);
    EXPECT_FALSE(frail) << "the third tick kills it";
    EXPECT_EQ(Board(game).sparthen, startSparthen + 1);
    EXPECT_EQ(HealthOf(outside), 400);
    EXPECT_EQ(HealthOf(late), 400);
}

TEST(Spells, ABlessingSpeedsTheOwnWalkersAndOverlappingOnesLeaveThemAsTheyWere) {
    Battle game(WithSpells({.startSparthen = 200}));
    Send(game, WardenCode::wospper, 1);
    Send(game, WardenCode::hipporock, 2);
    game.Run(1.5);
    WatchTheirGround(game);
    const std::vector<Ref<PathAgent>> walkers = Walkers(game);
    ASSERT_EQ(walkers.size(), 2);
    const Ref<CreepsMotor> flier = game.scene.mine.wardens->GetInChildren<CreepsMotor>();
    const float walk = walkers[0]->maxSpeed, fly = flier->runSpeed;
    const Vec2 among = walkers[0]->gameObject().Position();
    const float duration = CardOf(SpellType::NaturesBlessing).spellDuration;

    Cast(game, SpellType::NaturesBlessing, among);
    for (const Ref<PathAgent>& walker : walkers) EXPECT_FLOAT_EQ(walker->maxSpeed, walk * 1.6f);
    EXPECT_EQ(flier->runSpeed, fly);

    game.Run(duration / 2);
    CastElsewhere(game, SpellType::NaturesBlessing, walkers[0]->gameObject().Position(), game.scene.setup.ownerId);
    game.Frames();
    EXPECT_FLOAT_EQ(walkers[0]->maxSpeed, walk * 1.6f * 1.6f);
    game.Run(duration / 2 + 0.1);
    EXPECT_FLOAT_EQ(walkers[0]->maxSpeed, walk * 1.6f);
    game.Run(duration / 2);
    for (const Ref<PathAgent>& walker : walkers) EXPECT_EQ(walker->maxSpeed, walk);
}

TEST(Spells, ACardShowsWhatItDoesWhileHeldGoesBackWhenNotPulledFarEnoughAndIsUsedOnce) {
    Battle game(WithSpells());
    const auto cardY = [&] {
        game.engine.MakeCurrent();
        return PlayerInfo::Ui("IceNova").Position().y;
    };
    const auto spellsCast = [&] {
        game.engine.MakeCurrent();
        return FindAllByType<SpellData>().size();
    };
    const std::string title = TextLocaliserUI::TranslateDynamically("IceNova_name_id");
    const float restingY = (TurnBarTo(game, "IceNova"), cardY());

    LiftSpell(game, SpellType::IceNova, 0.8f);
    EXPECT_TRUE(game.Screen().Shows(title));
    EXPECT_GT(cardY(), restingY);
    game.Release();
    game.Frames();
    EXPECT_EQ(cardY(), restingY);
    EXPECT_FALSE(game.Screen().Shows(title));
    EXPECT_EQ(spellsCast(), 0);

    game.Press(game.PointOf("IceNova"));
    game.Move(game.PointOf("IceNova") - Vec2{0, 20});
    EXPECT_TRUE(game.Screen().Shows(title)) << "shown again after a cancelled cast";
    EXPECT_EQ(cardY(), restingY) << "a short rise scrolls the list";
    game.Release();

    LiftSpell(game, SpellType::IceNova, 2.5f);
    EXPECT_FALSE(game.Screen().Shows(title));
    EXPECT_TRUE(FindByName("SpellZone"));
    game.Release();
    game.Frames();
    EXPECT_FALSE(FindByName("SpellZone"));
    EXPECT_EQ(spellsCast(), 1);
    game.Run(1.1);
    EXPECT_FALSE(game.Screen().FindControl("IceNova"));
}
