/*
 * Plays an online battle on one board against a fake room and checks both what the board sends and
 * how it takes what arrives. OnlineBoard seats the board as actor 1 and keeps the room, whose
 * lists of raised events and calls the tests read. Feed delivers one event written by the test,
 * while Echo hands back what the board itself raised. Batches, shots, hits and deaths take effect
 * only when they come back, so many tests look at the state before and after an Echo. Changing
 * masterActor on the room gives the same board the master's role or the other one.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "battle/building/ui_confirm.h"
#include "battle/grid/path_shower.h"
#include "battle/layers.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/bullet_stat.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/creep_counter.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/spawn.h"
#include "battle/wardens/spawn_master.h"
#include "multiplayer/events/batch_numbering.h"
#include "multiplayer/events/room_event_codes.h"
#include "platform/engine/audio/playback.h"
#include "platform/pathfinding.h"
#include "scenes/balance/card_set.h"
#include "scenes/battle/pieces/room_events.h"
#include "support/battle.h"
#include "support/room_relay.h"

namespace {

using namespace RoomEvent;
using Rooms::Caching;
using Rooms::Receivers;

using u8 = std::uint8_t;
using i16 = std::int16_t;
using i32 = std::int32_t;

// Content with the right kinds can still hold an unusable number. NaN makes every ordered
// comparison false, so a plain range test may let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// An arrow tree here gets to shoot at a spikeep within ten seconds of its batch arriving, which
// the shooting tests rely on.
constexpr Cell kNearTheEntry{4, 14};

// Content of a kSendWarden order. The batch id is the number just before the first warden: id 110
// with a number of 3 releases 111, 112 and 113. The fourth value, -2, lies within the -4 to 3 that
// a real order is checked for below.
NetValues Batch(int owner, WardenCode code, int batchId, int number) {
    // The integer widths are part of the format. The same batch with a 32-bit id stands in the
    // list of refused events.
    return {u8(owner), u8(code), i16(batchId), i32{-2}, i32{0}, u8(number)};
}

// Content of a kIGrowTree event, placed at the centre of the cell with z at 0. The ids used with
// it read as owner, kind and running count, digit after digit: 231 is owner 2, kind 3, count 1.
NetValues Grown(int owner, TreeCode code, int id, Cell cell, int bonus = 0) {
    const Vec2 at = CentreOf(cell);
    return {u8(owner), u8(code), i16(id), Vec3{at.x, at.y, 0}, u8(bonus)};
}

// One board of an online battle, in the seat of actor 1, with only the first cards in its decks.
struct OnlineBoard {
    // The master is set on the room before a test sends or feeds anything. The 500 sparthen keep
    // the price of trees and batches from getting in the way.
    explicit OnlineBoard(int master) : room(std::make_shared<FakeRoom>()), game(OnFakeRoom(room)) {
        room->masterActor = master;
        GiveSparthen(game, 500);
    }

    // Also leaves this battle's engine current for the lookups that follow. The result is
    // dereferenced unchecked, so the battle must hold a MultiSpawn.
    MultiSpawn& Events() {
        game.engine.MakeCurrent();
        return *FindByType<MultiSpawn>();
    }
    // As the room passes it on, with the master of now.
    void Feed(Rooms::EventData event) {
        // Overwrites the flag the event came with, judging it by the master at the moment of
        // delivery. A test that needs the flag of an earlier moment has to call OnNetEvent itself,
        // as the hand-over test does.
        event.fromMaster = event.sender == room->masterActor;
        Events().OnNetEvent(event);
    }
    void Echo() { room->Echo(Events()); }
    // Runs with the room answering at once.
    [[nodiscard]] bool RunEchoing(const std::function<bool()>& done, double seconds) {
        return game.RunUntil(
            [&] {
                Echo();
                return done();
            },
            seconds);
    }

    std::vector<std::pair<int, int>> Wardens() {
        std::vector<std::pair<int, int>> found;
        for (const auto& warden : Board(game).wardens) found.emplace_back(warden.owner, warden.id);
        // Sorted by owner and then id, so whole lists can be compared whatever order the board
        // keeps its wardens in.
        std::ranges::sort(found);
        return found;
    }

    // Must stay declared before game: members are initialised in the order of their declaration,
    // and game is built from this pointer. It is shared so that a test can read the room while the
    // battle uses it.
    std::shared_ptr<FakeRoom> room;
    Battle game;
};

}  // namespace

TEST(RoomEvents, AnOwnBatchGoesToTheMasterAndIsPaidAndNumberedWhenItComesBackToAll) {
    OnlineBoard seat(1);
    const float cost = CardSet::Get().wardens.at(WardenCode::spikeep).creepCost;
    const float before = Board(seat.game).sparthen;
    Send(seat.game, WardenCode::spikeep, 3);

    ASSERT_EQ(seat.room->Of(kIwantToSpawn).size(), 1u);
    const FakeRoom::Raised ask = seat.room->Of(kIwantToSpawn).front();
    // The third value is the count of this kind asked for so far, 0 here, and the last is how many
    // wardens are wanted.
    EXPECT_EQ(ask.content, (NetValues{u8{1}, u8{1}, i16{0}, u8{0}, u8{3}}));
    EXPECT_EQ(ask.receivers, Receivers::masterClient);
    EXPECT_EQ(ask.caching, Caching::doNotCache);
    EXPECT_EQ(Board(seat.game).sparthen, before) << "nothing is paid before the batch comes back";

    // One Echo carries both legs. The request reaches this board as master, which raises the
    // order, and the order is played too, since the payment is already checked a few lines on.
    seat.Echo();
    ASSERT_EQ(seat.room->Of(kSendWarden).size(), 1u);
    const FakeRoom::Raised order = seat.room->Of(kSendWarden).front();
    // Owner 1, kind 1 and count 0 give batch id 110, so the wardens will be 111 to 113.
    EXPECT_EQ(std::get<i16>(order.content[2]), 110);
    EXPECT_THAT(std::get<i32>(order.content[3]), testing::AllOf(testing::Ge(-4), testing::Le(3)));
    EXPECT_EQ(order.receivers, Receivers::all);
    EXPECT_EQ(order.caching, Caching::addToRoomCache);
    EXPECT_EQ(Board(seat.game).sparthen, before - 3 * cost);
    seat.game.engine.MakeCurrent();
    EXPECT_EQ(FindByType<CreepCounter>()->currentWardenCount, 3) << "each counts from its queueing on";

    // No game time has passed since the first batch, so its wardens are still queued. This request
    // starts from count 3 and yields 114 and 115.
    Send(seat.game, WardenCode::spikeep, 2);
    seat.Echo();
    seat.game.Run(3);
    EXPECT_EQ(seat.Wardens(), (std::vector<std::pair<int, int>>{{1, 111}, {1, 112}, {1, 113}, {1, 114}, {1, 115}}))
        << "a batch sent before the last came back does not share its ids";
    EXPECT_EQ(seat.Events().wardenList.size(), 5u);
    // Only batches of the other player enter this tally, so five own wardens leave it at 0.
    EXPECT_EQ(seat.Events().opponentTotalSent, 0);
    EXPECT_EQ(seat.room->Of(kSendWarden).size(), 2u) << "the master asks for no removal";
}

TEST(RoomEvents, TheOtherPlayersBatchIsNumberedFromItsBatchIdEvenOfAKindOutsideTheDeckAndQueuedOnce) {
    OnlineBoard seat(2);
    // Owner 2, kind 2, count 5: the two wardens become 226 and 227. The numbers follow from the id
    // in the order, so a batch that does not start at count 0 is taken as well.
    const NetValues order = Batch(2, WardenCode::steelant, 225, 2);
    seat.Feed(From(2, kSendWarden, order));
    seat.Feed(From(2, kSendWarden, order));                                   // met again after a rejoin
    seat.Feed(From(2, kSendWarden, Batch(2, WardenCode::steelant, 226, 3)));  // would share 227
    seat.game.Run(3);

    // The overlapping batch would have been 227 to 229. It is refused as a whole, so the free
    // numbers 228 and 229 do not appear either.
    EXPECT_EQ(seat.Wardens(), (std::vector<std::pair<int, int>>{{2, 226}, {2, 227}}));
    // Counts accepted batches, not wardens: this one brought two.
    EXPECT_EQ(seat.Events().opponentTotalSent, 1);
    // The accepted order is answered with one removal from the room's cache that repeats its
    // content in full. Neither the repeated order nor the overlapping one raises another.
    const auto removals = seat.room->Of(kSendWarden);
    ASSERT_EQ(removals.size(), 1u);
    EXPECT_EQ(removals.front().caching, Caching::removeFromRoomCache);
    EXPECT_EQ(removals.front().content, order);
}

TEST(RoomEvents, AnEventFromASenderNotEntitledToItOrBadlyFormedChangesNothing) {
    OnlineBoard seat(2);
    // The setup puts warden 111, warden 211, the other player's tree 231 and an own tree on the
    // board, so that the refused events can name things that really stand there.
    seat.Feed(From(2, kSendWarden, Batch(1, WardenCode::spikeep, 110, 1)));
    seat.Feed(From(2, kSendWarden, Batch(2, WardenCode::spikeep, 210, 1)));
    seat.Feed(From(2, kIGrowTree, Grown(2, TreeCode::canonTree, 231, {3, 10})));
    // This tree gets id 111, the same number as the own warden. Trees and wardens are numbered
    // apart, and the kind of event decides which of the two an id means.
    ASSERT_TRUE(Build(seat.game, TreeCode::arrowTree, {6, 4}));
    seat.game.Run(2);
    ASSERT_EQ(seat.Wardens().size(), 2u);

    // The rows cover wrong senders, wrong number widths, unknown kinds, ids already taken or
    // belonging to the other player, and values out of range. Batch id 21995 reads as owner 2,
    // kind 1, count 995; five wardens would end at count 1000, while 999 is the largest. The batch
    // whose fourth value is 7 lies outside the -4 to 3 of a real order.
    const Rooms::EventData refused[] = {
        From(1, kSendWarden, Batch(2, WardenCode::spikeep, 211, 1)),  // not from the master
        From(2, kSendWarden, {u8{2}, u8{1}, i32{211}, i32{0}, i32{0}, u8{1}}),
        From(2, kSendWarden, Batch(2, static_cast<WardenCode>(9), 290, 1)),
        From(2, kSendWarden, Batch(2, WardenCode::spikeep, 211, 0)),
        From(2, kSendWarden, Batch(2, WardenCode::spikeep, 211, 11)),
        From(2, kSendWarden, Batch(2, WardenCode::spikeep, 21995, 5)),  // past the largest count
        From(2, kSendWarden, Batch(2, WardenCode::spikeep, 131, 1)),    // another's id
        From(2, kSendWarden, {u8{2}, u8{1}, i16{211}, i32{7}, i32{0}, u8{1}}),
        From(2, kSendWarden, {}),
        From(1, kSetLife, {i32{211}, 0.f}),
        From(2, kSetLife, {i32{211}, kNaN}),
        From(1, kKillMe, {i32{111}, true}),  // its own warden, on its way to the other base
        From(2, kKillMe, {i16{211}, true}),
        From(1, kIGrowTree, Grown(2, TreeCode::saberTree, 221, {0, 10})),  // in another's name
        From(2, kIGrowTree, Grown(2, static_cast<TreeCode>(6), 261, {0, 10})),
        From(2, kIGrowTree, Grown(2, TreeCode::canonTree, 231, {0, 10})),  // its id is taken
        From(2, kIGrowTree, Grown(2, TreeCode::canonTree, 141, {0, 10})),
        From(2, kIGrowTree, {u8{2}, u8{2}, i16{221}, Vec3{0, kNaN, 0}, u8{0}}),
        From(1, kItrashTree, {i16{231}}),
        From(2, kItrashTree, {i16{111}}),  // the other's tree
        From(2, kUpgrade, {i16{231}, u8{3}}),
        From(1, kUpgrade, {i16{231}, u8{1}}),
        From(1, kShoot, {i16{231}, i16{111}}),
        From(2, kForcePos, {i16{211}, kNaN, 0.f, i16{2}}),
        From(2, 99, {i16{231}}),
    };
    for (const Rooms::EventData& event : refused) {
        SCOPED_TRACE(testing::Message() << "event " << int{event.code} << " from " << event.sender);
        // The readings are taken anew for each row because all rows share one board. A row is
        // compared with the state just before it, not with the state before the loop.
        const BoardReading before = Board(seat.game);
        const auto wardensBefore = seat.Wardens();
        // A refused event must not make the board raise anything, not even a removal from the
        // room's cache.
        const std::size_t raised = seat.room->raised.size();
        // Feeding an event does not advance the game, so a batch wrongly accepted would sit in a
        // queue and not yet show among the wardens. Both queues are therefore looked at as well.
        const SpawnMaster& queues = *FindByType<SpawnMaster>();
        seat.Feed(event);
        const BoardReading after = Board(seat.game);
        EXPECT_EQ(after.trees, before.trees);
        EXPECT_EQ(after.bases, before.bases);
        EXPECT_EQ(seat.Wardens(), wardensBefore);
        // Wardens() holds only owners and ids, so a changed health would slip through the
        // comparison above.
        for (std::size_t index = 0; index < after.wardens.size(); ++index)
            EXPECT_EQ(after.wardens[index].health, before.wardens[index].health);
        EXPECT_TRUE(queues.wardenQueue.waiting.empty() && queues.opponentWardenPrep.waiting.empty());
        EXPECT_EQ(seat.Events().opponentTotalSent, 1);
        EXPECT_EQ(seat.Events().defendingTreeList.size(), 2u);
        EXPECT_EQ(seat.room->raised.size(), raised);
    }
}

TEST(RoomEvents, TheOtherPlayersTreeStandsOnItsCellBlocksTheWayAtOnceAndFollowsItsOwner) {
    OnlineBoard seat(1);
    const Cell cell{5, 10};
    const Vec2 above = CentreOf({cell.column, cell.row + 2}), below = CentreOf({cell.column, cell.row - 2});
    // Tells how much longer the path from two rows above the cell to two rows below it is than the
    // straight line. It is 0 while the way is free and grows once something stands on the cell.
    // The path is asked for in world coordinates but the straight line is measured in the ground's
    // own, so the result means this only while the ground is not scaled.
    const auto detour = [&] {
        const GameObject& ground = *PlayerInfo::playerInfo->myOpponentGroundParent;
        const Path path =
            Pathfinding::Graph(Graph::kTheirs).FindPath(ground.ToWorld() * above, ground.ToWorld() * below);
        float length = 0;
        // Sums the legs between neighbouring points. With no points the sum stays 0 and the result
        // turns negative, so a missing path fails the checks below and cannot pass for a free way.
        for (std::size_t step = 1; step < path.points.size(); ++step)
            length += Distance(path.points[step - 1], path.points[step]);
        return length - Distance(above, below);
    };
    EXPECT_NEAR(detour(), 0, 1e-3);

    // Not in this player's deck, yet built from its card all the same.
    const NetValues grown = Grown(2, TreeCode::canonTree, 231, cell, 7);
    seat.Feed(From(2, kIGrowTree, grown));
    const auto opponentTrees = [&] {
        std::vector<BoardReading::Tree> trees;
        std::ranges::copy_if(Board(seat.game).trees, std::back_inserter(trees),
                             [](const BoardReading::Tree& tree) { return tree.owner == 2; });
        return trees;
    };
    EXPECT_EQ(opponentTrees(), (std::vector<BoardReading::Tree>{{2, "canonTree", 0, cell.column, cell.row}}));
    // No frame has run since the event came in: the path graph has to change while the event is
    // being handled.
    EXPECT_GT(detour(), 0.1f);
    // The same object is held through both upgrades, so level and skin must change in place,
    // without the tree being replaced.
    const Ref<GameObject> copy = seat.Events().defendingTreeList.at(0).DefendingTrees;
    EXPECT_EQ(copy->Get<SelectPlace>()->treeId, 231);
    EXPECT_EQ(copy->Get<AimAndShoot>()->bonusDmg, 7);
    ASSERT_EQ(seat.room->Of(kIGrowTree).size(), 1u);
    EXPECT_EQ(seat.room->Of(kIGrowTree).front().caching, Caching::removeFromRoomCache);
    EXPECT_EQ(seat.room->Of(kIGrowTree).front().content, grown);

    seat.game.Frames();
    // Levels count from 0 and skins from 1, hence level 1 wears Lvl2 and level 2 wears Lvl3.
    for (const auto& [level, skin] : {std::pair{1, "Lvl2"}, {2, "Lvl3"}}) {
        seat.Feed(From(2, kUpgrade, {i16{231}, u8(level)}));
        EXPECT_EQ(opponentTrees().at(0).level, level);
        EXPECT_EQ(copy->GetInChildren<Skeleton>()->Skin(), skin);
        EXPECT_EQ(copy->Get<AimAndShoot>()->TowerCurrentLvl, level);
    }
    seat.Feed(From(2, kItrashTree, {i16{231}}));
    seat.game.Frames();
    EXPECT_TRUE(opponentTrees().empty());
    EXPECT_TRUE(seat.Events().defendingTreeList.empty());
    EXPECT_NEAR(detour(), 0, 1e-3);
}

TEST(RoomEvents, AnOwnTreeIsToldUnderItsIdWithItsUpgradeAndItsRemovalAlsoByTheLateCheck) {
    OnlineBoard seat(1);
    seat.game.engine.MakeCurrent();
    // Building is expected to leave one buffered RPC_UpdateAstar call in the room, so the NetView
    // it goes through has to be in place before the build.
    FindByType<UIconfirm>()->theNetView = seat.game.scene.mine.root->Add<NetView>();
    ASSERT_TRUE(Build(seat.game, TreeCode::arrowTree, {2, 4}));
    ASSERT_EQ(seat.room->calls.size(), 1u);
    EXPECT_EQ(seat.room->calls.front().method, "RPC_UpdateAstar");
    EXPECT_EQ(seat.room->calls.front().receivers, Receivers::all);
    EXPECT_TRUE(seat.room->calls.front().buffered);
    ASSERT_EQ(seat.room->Of(kIGrowTree).size(), 1u);
    const FakeRoom::Raised grown = seat.room->Of(kIGrowTree).front();
    // The tree already stands on this board, so only the others are told. A batch goes to all,
    // because its sender plays it only when it comes back.
    EXPECT_EQ(grown.receivers, Receivers::others);
    EXPECT_EQ(grown.caching, Caching::addToRoomCache);
    ASSERT_EQ(grown.content.size(), 5u);
    EXPECT_EQ(std::get<u8>(grown.content[0]), 1);
    EXPECT_EQ(std::get<u8>(grown.content[1]), 1);
    EXPECT_EQ(std::get<i16>(grown.content[2]), 111);
    const Vec3 at = std::get<Vec3>(grown.content[3]);
    EXPECT_NEAR(Distance({at.x, at.y}, CentreOf({2, 4})), 0, 1e-4);

    Upgrade(seat.game, {2, 4});
    ASSERT_EQ(seat.room->Of(kUpgrade).size(), 1u);
    // The content holds the level reached, not a step: the first upgrade says 1, a second would
    // say 2.
    EXPECT_EQ(seat.room->Of(kUpgrade).front().content, (NetValues{i16{111}, u8{1}}));
    EXPECT_EQ(seat.room->Of(kUpgrade).front().caching, Caching::addToRoomCache) << "also for one who is away";
    Remove(seat.game, {2, 4});
    ASSERT_EQ(seat.room->Of(kItrashTree).size(), 1u);
    EXPECT_EQ(seat.room->Of(kItrashTree).front().content, NetValues{i16{111}});
    EXPECT_EQ(seat.room->Of(kItrashTree).front().caching, Caching::addToRoomCache);

    // The count runs over every tree of the battle, whatever its kind.
    ASSERT_TRUE(Build(seat.game, TreeCode::purifying, {6, 4}));
    // Owner 1, kind 5, count 2. The arrow tree took count 1, and its removal did not free the
    // number.
    EXPECT_EQ(std::get<i16>(seat.room->Of(kIGrowTree).back().content[2]), 152);
    // What the probe's late check does to a tree that cut the way after all.
    seat.game.engine.MakeCurrent();
    const Ref<GameObject> tree = seat.Events().defendingTreeList.back().DefendingTrees;
    // The component is taken before Destroy because the event raised afterwards passes it on, and
    // the removal told to the room must still carry its id, 152.
    const SelectPlace& removed = *tree->Get<SelectPlace>();
    Destroy(tree);
    FindByType<PathShower>()->OnEventBlocking.Raise(removed);
    EXPECT_EQ(seat.room->Of(kItrashTree).back().content, NetValues{i16{152}});
    EXPECT_TRUE(seat.Events().defendingTreeList.empty());
}

TEST(RoomEvents, TheMasterAloneDecidesShotsHitsAndTheDeathAndEveryBoardPlaysThemWhenTheyComeBack) {
    OnlineBoard seat(1);
    ASSERT_TRUE(Build(seat.game, TreeCode::arrowTree, kNearTheEntry));
    // Gives the tree time to grow before the batch comes, since here it has to open fire by its
    // own decision.
    seat.game.Run(2);
    seat.Feed(From(1, kSendWarden, Batch(2, WardenCode::spikeep, 210, 1)));
    ASSERT_TRUE(seat.game.RunUntil([&] { return !seat.room->Of(kShoot).empty(); }, 10));
    EXPECT_EQ(seat.room->Of(kShoot).front().content, (NetValues{i16{111}, i16{211}}));
    EXPECT_EQ(seat.room->Of(kShoot).front().receivers, Receivers::all);
    // Nothing is echoed in this half second, so the order stays unanswered and any second order or
    // hit would come from the board acting alone.
    seat.game.Run(0.5);
    EXPECT_EQ(seat.room->Of(kShoot).size(), 1u) << "the tree's cool-down paces the orders";
    EXPECT_TRUE(seat.room->Of(kSetLife).empty()) << "the master shoots only when its order came back";

    const float full = Board(seat.game).wardens.at(0).health;
    // Brings the shot back. The tree now fires, and the missile's hit makes the master raise
    // kSetLife.
    seat.Echo();
    ASSERT_TRUE(seat.game.RunUntil([&] { return !seat.room->Of(kSetLife).empty(); }, 5));
    // kSetLife carries the health that is left, not the damage: after the next Echo the warden's
    // health equals this very number.
    const float ordered = std::get<float>(seat.room->Of(kSetLife).back().content[1]);
    EXPECT_LT(ordered, full);
    EXPECT_EQ(Board(seat.game).wardens.at(0).health, full) << "a hit counts only when the master's word comes";
    seat.Echo();
    EXPECT_EQ(Board(seat.game).wardens.at(0).health, ordered);

    const float sparthen = Board(seat.game).sparthen;
    // Health 0 in the master's word is a death. The one sparthen of reward is paid here, and the
    // last check of the test makes sure that the returning kKillMe does not pay it again.
    seat.Feed(From(1, kSetLife, {i32{211}, 0.f}));
    EXPECT_EQ(Board(seat.game).sparthen, sparthen + 1);
    ASSERT_EQ(seat.room->Of(kKillMe).size(), 1u);
    // Ids are 32 bits wide in kKillMe and kSetLife but 16 in kShoot. A kKillMe with a 16-bit id is
    // among the refused events above.
    EXPECT_EQ(seat.room->Of(kKillMe).front().content, (NetValues{i32{211}, true}));
    EXPECT_EQ(seat.Wardens().size(), 1u) << "it stays until the death comes through the room";
    seat.Echo();
    seat.game.Frames();
    EXPECT_TRUE(seat.Wardens().empty());
    EXPECT_TRUE(seat.Events().wardenList.empty());
    EXPECT_EQ(Board(seat.game).sparthen, sparthen + 1);
}

TEST(RoomEvents, OnTheOtherBoardATreeWaitsForTheMastersOrderAndTheMissileHurtsNobody) {
    OnlineBoard seat(2);
    ASSERT_TRUE(Build(seat.game, TreeCode::arrowTree, kNearTheEntry));
    seat.game.Run(2);
    seat.Feed(From(2, kSendWarden, Batch(2, WardenCode::spikeep, 210, 1)));
    // Same tree, cell and batch as in the master's test. Only the role of the board differs, so
    // the missing kShoot comes from that.
    seat.game.Run(4);
    EXPECT_TRUE(seat.room->Of(kShoot).empty());
    const float full = Board(seat.game).wardens.at(0).health;
    // The order names the tree first and the target second. The missile gets a second to fly, and
    // neither the health nor the room may show a hit.
    seat.Feed(From(2, kShoot, {i16{111}, i16{211}}));
    seat.game.Run(1);
    EXPECT_EQ(Board(seat.game).wardens.at(0).health, full);
    EXPECT_TRUE(seat.room->Of(kSetLife).empty());
    seat.Feed(From(2, kKillMe, {i32{211}, true}));
    seat.game.Frames();
    EXPECT_TRUE(seat.Wardens().empty());
}

TEST(RoomEvents, AnOrderedShotSoundsTheOnlineShotAndIsPlayedAlsoByATreeStillGrowing) {
    OnlineBoard seat(2);
    seat.Feed(From(2, kSendWarden, Batch(2, WardenCode::spikeep, 210, 1)));
    // The warden needs this time to be released and become a target. The tree built next gets
    // none, so it is still growing when the order arrives.
    seat.game.Run(0.5);
    ASSERT_TRUE(Build(seat.game, TreeCode::arrowTree, kNearTheEntry));
    seat.game.engine.MakeCurrent();
    AimAndShoot& tree = *FindByType<AimAndShoot>();
    // A clip of another name than the missile sound lets the playback history tell the two apart.
    tree.fireSound = AudioClip::Load("sounds/chime");
    const std::string missileSound = tree.towerData->missileSound.Name();
    const auto played = [&](const std::string& name) {
        return std::ranges::count(PerEngine<Playback>().History(), name, &PlayedClip::name);
    };

    seat.Feed(From(2, kShoot, {i16{111}, i16{211}}));
    EXPECT_EQ(played("chime"), 1);
    EXPECT_EQ(played(missileSound), 0) << "that is the sound of a shot of the tree's own board";
    EXPECT_FALSE(FindAllByType<bulletStat>().empty()) << "the master's board shoots already";
}

TEST(RoomEvents, TheMastersWordOnAWardenNotYetReleasedHereWaitsForIt) {
    OnlineBoard seat(2);
    seat.Feed(From(2, kSendWarden, Batch(2, WardenCode::spikeep, 210, 3)));
    // Batch 210 with three wardens means 211 to 213, and no time has passed, so none of them is
    // out yet. Later 211 must appear with health 1.5, 212 not at all, and 213 with more than 1.5.
    seat.Feed(From(2, kSetLife, {i32{211}, 1.5f}));
    seat.Feed(From(2, kKillMe, {i32{212}, true}));
    seat.game.Run(3);
    const BoardReading board = Board(seat.game);
    ASSERT_EQ(seat.Wardens(), (std::vector<std::pair<int, int>>{{2, 211}, {2, 213}}));
    EXPECT_EQ(board.wardens.at(0).health, 1.5f);
    EXPECT_GT(board.wardens.at(1).health, 1.5f);
    EXPECT_EQ(seat.Events().wardenList.size(), 2u);
}

TEST(RoomEvents, WhatTheMasterSaidBeforeAHandOverHoldsAndItsSuccessorTellsTheDeathsItLeftUntold) {
    OnlineBoard seat(1);  // this board is actor 1, the master for now
    seat.Feed(From(1, kSendWarden, Batch(2, WardenCode::spikeep, 210, 2)));
    seat.game.Run(2);
    ASSERT_EQ(seat.Wardens().size(), 2u);
    // Actor 2 is the master now. This board's own order was passed on while it still was, and comes back to it from
    // the room's cache after a rejoin; actor 2's was passed on before it took over.
    seat.room->masterActor = 2;
    // Called directly because Feed would recompute the last value from the present master, 2, and
    // turn this true into false. What counts is whether the sender was master when the room passed
    // the word on, so 211 is dead from here and 212 is not.
    seat.Events().OnNetEvent({kSetLife, {i32{211}, -1.f}, 1, true});
    seat.Events().OnNetEvent({kSetLife, {i32{212}, -1.f}, 2, false});
    seat.game.Run(0.5);
    EXPECT_TRUE(seat.room->Of(kKillMe).empty()) << "a board that is not the master leaves the deaths to it";
    ASSERT_EQ(seat.Wardens().size(), 2u);
    seat.room->masterActor = 1;
    // No event arrives in this half second. Becoming master is enough for the board to raise the
    // death of 211, which it had been holding back.
    seat.game.Run(0.5);
    const auto deaths = seat.room->Of(kKillMe);
    ASSERT_EQ(deaths.size(), 1u) << "the new master tells the death of 211, and only that one";
    EXPECT_EQ(std::get<i32>(deaths.front().content[0]), 211);
}

TEST(RoomEvents, ABasesOwnerAloneCountsItsLivesAndTellsTheOtherBoard) {
    OnlineBoard seat(2);
    seat.Feed(From(2, kSendWarden, Batch(2, WardenCode::spikeep, 210, 1)));
    // No tree stands in the way, so the warden walks the whole ground to this player's base; 40
    // seconds is the bound for that walk.
    ASSERT_TRUE(seat.game.RunUntil([&] { return !seat.room->calls.empty(); }, 40));
    const FakeRoom::Call call = seat.room->calls.front();
    EXPECT_EQ(call.method, "RPC_ReduceHealthBar");
    // The argument is the number of lives before the loss: the call says 15 and the base is left
    // with 14.
    EXPECT_EQ(call.arguments, NetValues{15.f});
    EXPECT_EQ(call.receivers, Receivers::all);
    EXPECT_TRUE(call.buffered);
    EXPECT_EQ(Board(seat.game).bases.at(0), (BoardReading::Base{1, 14}));
    // This board is not the master, yet it tells the death, because the warden reached a base that
    // it owns. Actor 1 naming warden 111, which walks to the other base, is refused above.
    ASSERT_EQ(seat.room->Of(kKillMe).size(), 1u);
    EXPECT_EQ(seat.room->Of(kKillMe).front().content, (NetValues{i32{211}, true}));
    seat.Feed(From(1, kKillMe, {i32{211}, true}));
    seat.game.Frames();
    EXPECT_TRUE(seat.Wardens().empty());

    ZivozudLife& theirs = *PlayerInfo::playerInfo->myOpponentZivozudLife;
    // The second argument is the sender. Actor 1 does not own this base and the next call carries
    // no usable number, so the lives stay at 15 until actor 2 itself says so.
    theirs.RPC_ReduceHealthBar(15, 1);
    theirs.RPC_ReduceHealthBar(kNaN, 2);
    EXPECT_EQ(Board(seat.game).bases.at(1).lives, 15) << "only the owner's word counts";
    theirs.RPC_ReduceHealthBar(15, 2);
    EXPECT_EQ(Board(seat.game).bases.at(1).lives, 14);
}

TEST(RoomEvents, AFreezeStopsWalkersFlyersAndTreesAndItsEndTellsWhereEachWardenStands) {
    OnlineBoard seat(1);
    ASSERT_TRUE(Build(seat.game, TreeCode::arrowTree, {0, 2}));
    // Takes the first flying kind in the card set. The result is dereferenced unchecked, so the
    // set must hold at least one.
    const auto flying =
        std::ranges::find_if(CardSet::Get().wardens, [](const auto& card) { return card.second.flyingUnit; })->first;
    seat.Feed(From(1, kSendWarden, Batch(2, WardenCode::spikeep, 210, 1)));
    seat.Feed(From(1, kSendWarden, Batch(2, flying, BatchNumbering::Id(2, static_cast<int>(flying), 0), 1)));
    seat.game.Run(2);
    seat.Events().Freeze();
    // Keeps the order of the board's list, on which the indexes below depend: 0 is spikeep 211 and
    // 1 is the flyer.
    const auto places = [&] {
        std::vector<Vec2> found;
        for (const auto& warden : Board(seat.game).wardens) found.push_back(warden.pos);
        return found;
    };
    const auto frozen = places();
    ASSERT_EQ(frozen.size(), 2u);
    seat.game.Run(1);
    EXPECT_EQ(places(), frozen);
    EXPECT_FALSE(seat.Events().defendingTreeList.at(0).DefendingTrees->Get<AimAndShoot>()->Enabled());

    seat.Events().UnFreeze();
    // One position for each of the two wardens, and then the closing word with id 0.
    ASSERT_EQ(seat.room->Of(kForcePos).size(), 3u);
    EXPECT_EQ(seat.room->Of(kForcePos).back().content, (NetValues{i16{0}, 0.f, 0.f, i16{1}}))
        << "the closing word, which restarts the other board even with no warden on it";
    // The values used here are the warden's id, its distance from its entry and its x.
    const NetValues first = seat.room->Of(kForcePos).front().content;
    EXPECT_EQ(std::get<i16>(first[0]), 211);
    EXPECT_NEAR(std::get<float>(first[2]), frozen[0].x, 1e-4);
    EXPECT_EQ(std::get<i16>(first[3]), 2);
    EXPECT_TRUE(seat.Events().defendingTreeList.at(0).DefendingTrees->Get<AimAndShoot>()->Enabled());
    seat.game.Frames(2);
    EXPECT_NE(places(), frozen);

    // The other board's word puts the warden as far from its entry as it stands there.
    seat.Events().Freeze();
    const Vec2 flyerStands = places()[1];
    // The warden start is a world position. The inverse of the ground's transform brings it into
    // the coordinates in which the board reports its wardens.
    const float entry = (PlayerInfo::playerInfo->myGroundParent->ToWorld().Inverse() *
                         PlayerInfo::playerInfo->myOpponentWardenStart->Position())
                            .y;
    // Distance 1.5 and x 0.3 put warden 211 at y = entry - 1.5. This first position already sets
    // the trees and the named warden going again, while the flyer stays frozen until id 0 comes.
    seat.Feed(From(2, kForcePos, {i16{211}, 1.5f, 0.3f, i16{2}}));
    const Vec2 placed = places()[0];
    EXPECT_NEAR(placed.x, 0.3f, 1e-4);
    EXPECT_NEAR(placed.y, entry - 1.5f, 1e-4);
    EXPECT_TRUE(seat.Events().defendingTreeList.at(0).DefendingTrees->Get<AimAndShoot>()->Enabled());
    seat.game.Frames(2);
    EXPECT_NE(places()[0], placed);
    EXPECT_EQ(places()[1], flyerStands) << "a warden that no position names waits for the closing word";
    seat.Feed(From(2, kForcePos, {i16{0}, 0.f, 0.f, i16{2}}));
    seat.game.Frames(2);
    EXPECT_NE(places()[1], flyerStands);
}

TEST(RoomEvents, CountsThatWouldPassTheLargestAreRefusedCleanly) {
    OnlineBoard seat(1);
    seat.game.engine.MakeCurrent();
    Spawn& button = *PlayerInfo::Ui(NameOf(WardenCode::spikeep)).Get<Spawn>();
    // With 995 sent, only four more fit below the limit of 999, so the request for ten goes out as
    // four. The count moves on at the asking and not at the return: nothing is echoed between the
    // two sends, yet the second finds no number left and raises nothing.
    button.wardenCount = 995;
    Send(seat.game, WardenCode::spikeep, 10);
    ASSERT_EQ(seat.room->Of(kIwantToSpawn).size(), 1u);
    EXPECT_EQ(seat.room->Of(kIwantToSpawn).back().content, (NetValues{u8{1}, u8{1}, i16{995}, u8{0}, u8{4}}));
    Send(seat.game, WardenCode::spikeep, 2);
    EXPECT_EQ(seat.room->Of(kIwantToSpawn).size(), 1u);

    // The next tree would be number 1000, so the build itself has to fail and the room hears
    // nothing of it.
    FindByType<UIconfirm>()->treeCount = 999;
    EXPECT_FALSE(Build(seat.game, TreeCode::arrowTree, {2, 4}));
    EXPECT_TRUE(seat.room->Of(kIGrowTree).empty());
}

TEST(RoomEvents, TheTestModeSendsSingleWardensThroughTheMasterWithinTheCapTheBudgetAndItsTime) {
    struct Case {
        int cap, budget;
        float stopAfter;
        int sent;
    };
    // In each row another limit bites: a budget of 3, a cap of 0, and last the time, with cap and
    // budget left wide. A stopAfter of 0 sets no time limit, as the first row still sends its
    // three.
    const Case cases[] = {{10, 3, 0, 3}, {0, 3, 0, 0}, {10, 100, 0.75f, 2}};
    for (const Case& test : cases) {
        SCOPED_TRACE(testing::Message() << "cap " << test.cap << ", budget " << test.budget);
        OnlineBoard seat(1);
        seat.game.engine.MakeCurrent();
        Spawn& button = *PlayerInfo::Ui(NameOf(WardenCode::spikeep)).Get<Spawn>();
        button.tovinMode = true;
        button.durationBeforeSpawn = 0.5f;
        button.durationBeforeStopSpawn = test.stopAfter;
        button.maxSpawnNumb = test.cap;
        button.startWarden = test.budget;
        button.StartInitNetwork();
        // Slightly more than the 0.5 of durationBeforeSpawn has passed, and still nothing may have
        // been asked for.
        seat.game.Run(0.55);
        EXPECT_TRUE(seat.room->Of(kIwantToSpawn).empty());
        seat.game.Run(2);
        const auto asked = seat.room->Of(kIwantToSpawn);
        ASSERT_EQ(asked.size(), test.sent);
        // Each request is for a single warden, and its count rises by one although none has come
        // back: 0, 1, 2.
        for (int index = 0; index < test.sent; ++index)
            EXPECT_EQ(asked[index].content, (NetValues{u8{1}, u8{1}, i16(index), u8{0}, u8{1}}));
    }
}
