/*
 * Runs two games, ash and birch, on one shared backend and compares the board that each of them
 * holds. The fixture signs both in, brings them into the same battle and waits out its opening; a
 * test then acts on one side, lets both run until the messages have arrived, and expects the other
 * side to show the same. Ash is owner 1 and Birch owner 2, which follows from the order in which
 * they ask for a battle. Both live in one process with one current engine, so a lookup of scene
 * objects needs MakeCurrent on the right game first.
 */
#include <gtest/gtest.h>

#include <map>

#include "battle/trees/select_place.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/life_system_net.h"
#include "multiplayer/setup/my_ground_player.h"
#include "multiplayer/setup/net_spawn.h"
#include "multiplayer/watchdog/net_room.h"
#include "platform/pathfinding.h"
#include "scenes/balance/card_set.h"
#include "scenes/battle/online/online_battle.h"
#include "scenes/battle/online/online_scenes.h"
#include "scenes/catalogue.h"
#include "support/battle.h"
#include "support/scripted_player.h"
#include "support/sign_in.h"

// GoogleTest finds this printer through the argument's type, so it stands outside the unnamed
// namespace. A level 1 tree at column 4, row 10 ends in "@4,10 L1" in a failure message.
void PrintTo(const BoardReading::Tree& tree, std::ostream* out) {
    *out << tree.owner << ' ' << tree.code << '@' << tree.column << ',' << tree.row << " L" << tree.level;
}

// Two players on one built-in backend in a full-ground battle whose trees play in the remote-call mode: made over the
// network, grown, raised and shot through calls.

namespace {

constexpr double kMatchSeconds = 30;
constexpr double kSetUpSeconds = 15;
constexpr double kSettle = 1;  // more than any message's way there and back
constexpr double kLongestBattle = 600;
constexpr double kStepSeconds = 0.25;

// Takes the game's own scene list and swaps the builder of one scene, the online full-ground
// battle, so sign-in, lobby and matching run as they do in the game.
std::vector<SceneDefinition> RemoteCallScenes() {
    std::vector<SceneDefinition> scenes = GameScenes();
    for (SceneDefinition& scene : scenes) {
        if (scene.name == OnlineSceneName(GroundType::full))
            scene.build = [] { BuildOnlineBattle(GroundType::full, NetworkMode::remoteCall); };
    }
    return scenes;
}

GameOptions Player(const SharedBackend& backend, const std::string& name, std::uint64_t seed) {
    return {.name = name,
            .profile = VeteranWith(R"({"Story": {"lvl4": true, "lvl5": true, "lvl6": true}})"),
            .seed = seed,
            .backend = &backend,
            .scenes = RemoteCallScenes()};
}

std::string ScenePlayed(Driver& game) {
    game.engine.MakeCurrent();
    return Scenes::Active().name;
}

// The result points into the given board, and is null if that owner has no tree on the cell. With
// a temporary board, as in TreeAt(Board(birch), ...)->level, it may be used within that one
// expression but must not be kept.
const BoardReading::Tree* TreeAt(const BoardReading& board, int owner, Cell cell) {
    const auto found = std::ranges::find_if(board.trees, [&](const BoardReading::Tree& tree) {
        return tree.owner == owner && tree.column == cell.column && tree.row == cell.row;
    });
    return found == board.trees.end() ? nullptr : &*found;
}

// A warden that the network makes, with only its health of its own.
Template NetWarden() {
    return {"NetWarden", [](GameObject& warden) {
                auto& stats = warden.Add<CreepStats>();
                stats.ennemyData = &CardSet::Get().wardens.at(WardenCode::spikeep);
                stats.useNetwork = true;
                // The warden stays where it is made, so it does not walk to a base while its
                // health is being compared.
                warden.Add<PathAgent>().canMove = false;
                warden.Add<LifeSystemNet>().healthBar = warden.AddChild("Bar");
            }};
}

class RemoteCallBattle : public testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // take a running battle for granted.
        ASSERT_EQ(SignIn(ash), "Lobby");
        ASSERT_EQ(SignIn(birch), "Lobby");
        // Ash asks for a battle first and Birch after a shared second. The tests count on this
        // order when they look for owner 1 or 2.
        for (Game* game : {&ash, &birch}) {
            game->Tap("BattleButton");
            ASSERT_TRUE(game->UntilControl("ModeFull", 2));
            game->Tap("ModeFull");
            RunTogether({&ash, &birch}, 1);
        }
        ASSERT_TRUE(RunTogetherUntil(
            {&ash, &birch}, [&] { return ScenePlayed(ash) == "BattleFull" && ScenePlayed(birch) == "BattleFull"; },
            kMatchSeconds));
        // The scene is up before the versus screen has gone, so its text is waited out on both
        // sides before anything is placed.
        ASSERT_TRUE(RunTogetherUntil(
            {&ash, &birch}, [&] { return !ash.Screen().Shows("VS") && !birch.Screen().Shows("VS"); }, kSetUpSeconds));
        GiveSparthen(ash, 300);
        GiveSparthen(birch, 300);
    }

    // Both games must run, not just the one that acted: the other has to step as well to take in
    // what was sent.
    void Settle() { RunTogether({&ash, &birch}, kSettle); }

    // Trees, their levels, the bases' lives and the wardens with their health, once nothing is on its way.
    void ExpectBothBoardsAgree() {
        Settle();
        const BoardReading mine = Board(ash), theirs = Board(birch);
        EXPECT_EQ(mine.trees, theirs.trees);
        EXPECT_EQ(mine.bases, theirs.bases);
        EXPECT_EQ(Health(mine), Health(theirs));
    }

    // While both play on, shots and arrivals go on too: what stayed the same on each board over a while, in which
    // every message has arrived, must be the same on the other.
    void ExpectSteadyPartsAgree() {
        // A warden at 40 in both of Ash's readings and both of Birch's is compared. One that falls
        // from 40 to 30 on either board drops out, as its shot may still be under way to the
        // other.
        const BoardReading ashBefore = Board(ash), birchBefore = Board(birch);
        Settle();
        const BoardReading ashNow = Board(ash), birchNow = Board(birch);
        // Trees need no such filter: the scripted players decide nothing during Settle, so none is
        // built or upgraded in that time.
        EXPECT_EQ(ashNow.trees, birchNow.trees);
        const auto ashSteady = Steady(Health(ashBefore), Health(ashNow));
        const auto birchSteady = Steady(Health(birchBefore), Health(birchNow));
        for (const auto& [id, health] : ashSteady) {
            const auto other = birchSteady.find(id);
            if (other == birchSteady.end()) continue;
            EXPECT_EQ(other->second, health) << "warden " << id;
            // Adds 1 for a warden that both boards show below its full health: 30 of 40 counts, 40
            // of 40 does not. The test needs this to know that damage was compared at all.
            hurtAlike += health < FullHealth(ash).at(id);
        }
        for (const auto& [id, health] : birchSteady) {
            // Weaker than the check above on purpose: Ash's board may have seen the warden change
            // or go in the meantime, so it is enough that it was there in one of the readings.
            EXPECT_TRUE(ashSteady.contains(id) || Health(ashBefore).contains(id) || Health(ashNow).contains(id))
                << "warden " << id << " only on Birch's board";
        }
        // A base hit between the readings may differ for a moment, so lives are compared when
        // neither board saw them change.
        if (ashBefore.bases == ashNow.bases && birchBefore.bases == birchNow.bases) {
            EXPECT_EQ(ashNow.bases, birchNow.bases);
        }
    }

    static std::map<int, float> Health(const BoardReading& board) {
        std::map<int, float> health;
        for (const BoardReading::Warden& warden : board.wardens) health[warden.id] = warden.health;
        return health;
    }

    // Works on its own copy of the first reading and drops what has gone or changed. From {1: 50,
    // 2: 40} and {1: 50, 2: 30, 3: 60} it leaves {1: 50}; the newcomer 3 is not added.
    static std::map<int, float> Steady(std::map<int, float> before, const std::map<int, float>& now) {
        std::erase_if(before, [&](const auto& warden) {
            const auto found = now.find(warden.first);
            return found == now.end() || found->second != warden.second;
        });
        return before;
    }

    static std::map<int, float> FullHealth(Driver& game) {
        game.engine.MakeCurrent();
        std::map<int, float> health;
        // ennemyHealth is the full amount; what is left after damage is in ennemyCurrentHealth.
        for (const LifeSystem* life : FindAllByType<LifeSystem>())
            health[life->spawnPrefabStruc->wardenUniqueID] = life->ennemyHealth;
        return health;
    }

    int hurtAlike = 0;  // wardens seen hurt the same on both boards

    // Declared before the games, which hold its address: it is built first and destroyed last.
    SharedBackend backend;
    Game ash{Player(backend, "Ash", 1)};
    Game birch{Player(backend, "Birch", 2)};
};

TEST_F(RemoteCallBattle, TreesGrowRiseGoAndComeBackAfterARejoinAndTheBattleHasOneWinner) {
    ASSERT_TRUE(Build(ash, TreeCode::arrowTree, {4, 10}));
    ASSERT_TRUE(Build(birch, TreeCode::canonTree, {6, 12}));
    ASSERT_TRUE(Build(birch, TreeCode::arrowTree, {2, 6}));
    ExpectBothBoardsAgree();
    ASSERT_NE(TreeAt(Board(birch), 1, {4, 10}), nullptr) << "the other board has the tree where it was placed";

    Upgrade(ash, {4, 10});
    Remove(birch, {6, 12});
    ExpectBothBoardsAgree();
    ASSERT_NE(TreeAt(Board(birch), 1, {4, 10}), nullptr);
    EXPECT_EQ(TreeAt(Board(birch), 1, {4, 10})->level, 1) << "the upgrade travels";
    EXPECT_EQ(TreeAt(Board(ash), 2, {6, 12}), nullptr) << "the removal travels";

    // Calls that are not Birch's to give change nothing: through Birch's own anchor about Ash's tree, and to the tree.
    birch.engine.MakeCurrent();
    NetView& ashTree = *FindAllByType<SelectPlace>().front()->Get<NetView>();
    // The tree was simply the first one found, so its owner is checked before the calls below rely
    // on it being Ash's.
    ASSERT_EQ(ashTree.OwnerActor(), 1);
    NetView& birchAnchor = *FindByName(NetSpawn::kObjectName)->Get<NetSpawn>()->myGroundPlayer->pView;
    // Had this call been taken, the tree would no longer be at level 1, which the check after the
    // calls requires.
    birchAnchor.Rpc("RPC_UpdateTree", Rooms::Receivers::all, true,
                    {std::int32_t{ashTree.ViewId()}, std::string("Lvl3")});
    birchAnchor.Rpc("RPC_changeTreeLayer", Rooms::Receivers::all, true, {std::int32_t{ashTree.ViewId()}});
    // Birch's engine is still current, so this call on Ash's tree comes from Birch, who does not
    // own it.
    ashTree.Rpc("Rpc_AimAndShoot", Rooms::Receivers::all, false, {Vec3{0, 0, 0}});
    ExpectBothBoardsAgree();
    EXPECT_EQ(TreeAt(Board(birch), 1, {4, 10})->level, 1);

    // The pointer stays down through the whole loss of the link and is released after the rejoin,
    // so the drag is cut short in the middle.
    HoldTreeOver(birch, TreeCode::arrowTree, {10, 4});  // when the link goes
    RunTogether({&ash, &birch}, kSettle);
    birch.NetDown();
    RunTogether({&ash, &birch}, 11);
    birch.NetUp();
    ASSERT_TRUE(RunTogetherUntil(
        {&ash, &birch},
        [&] {
            // Running both games can leave either engine current, so each try selects Birch's
            // again. The watchdog is checked for null because the condition may run while it is
            // not there.
            birch.engine.MakeCurrent();
            const Ref<GameObject> watchdog = FindByName(NetRoom::kObjectName);
            return watchdog && watchdog->Get<NetRoom>()->isReconnect == 1;
        },
        25));
    birch.Release();
    RunTogether({&ash, &birch}, 5);
    for (Game* game : {&ash, &birch}) {
        game->engine.MakeCurrent();
        // An empty list would pass as well; the tree count below shows that Birch's board did get
        // its trees back.
        EXPECT_TRUE(std::ranges::all_of(FindAllByType<SelectPlace>(), &SelectPlace::locked))
            << "a preview whose drag the lost link ended is left on no board";
    }
    const BoardReading rejoined = Board(birch);
    ASSERT_NE(TreeAt(rejoined, 1, {4, 10}), nullptr) << "a tree grown before the rejoin is there after it";
    EXPECT_EQ(TreeAt(rejoined, 1, {4, 10})->level, 1);
    EXPECT_NE(TreeAt(rejoined, 2, {2, 6}), nullptr) << "and so is the rejoiner's own";
    // The two are Ash's at 4,10 and Birch's at 2,6, since Birch's tree at 6,12 was removed
    // earlier. A tree restored twice would make three.
    EXPECT_EQ(rejoined.trees.size(), 2u) << "each tree once";
    ASSERT_TRUE(Build(birch, TreeCode::arrowTree, {8, 8})) << "the battle goes on";
    ExpectBothBoardsAgree();

    // Both play on to the end, the boards agreeing whenever they are looked at.
    ScriptedPlayer ashPlays(ash, 3), birchPlays(birch, 4);
    // Both players decide, then both games advance by the same quarter second, then both look for
    // the end, so neither side runs ahead of the other.
    for (double nextCheck = 10; !(ashPlays.Ended() && birchPlays.Ended()) && Board(ash).time < kLongestBattle;) {
        ashPlays.Decide();
        birchPlays.Decide();
        RunTogether({&ash, &birch}, kStepSeconds);
        ashPlays.NoteTheEnd();
        birchPlays.NoteTheEnd();
        // The first check comes once the clock reaches 10 s and the next is due at 20. After
        // either side has ended there is no running battle to compare, so the check is skipped.
        if (Board(ash).time < nextCheck || ashPlays.Ended() || birchPlays.Ended()) continue;
        nextCheck += 10;
        SCOPED_TRACE(Text("at ", Board(ash).time, " s"));
        ExpectSteadyPartsAgree();
    }
    RunTogether({&ash, &birch}, 2);
    // Without a hurt warden among those compared, the steady checks would have passed on untouched
    // health alone.
    EXPECT_GT(hurtAlike, 0) << "the trees shoot through their calls";
    ASSERT_TRUE(ashPlays.Ended() && birchPlays.Ended());
    EXPECT_NE(ashPlays.Won(), birchPlays.Won()) << "one winner";
}

TEST_F(RemoteCallBattle, AWardenMadeOverTheNetworkTakesItsOwnersWordOnItsHealthOnEveryBoard) {
    constexpr auto kPath = "Test/NetWarden";
    for (Game* game : {&ash, &birch}) {
        // Instantiate gets just a path, so each engine needs the template registered under that
        // same path to make its own copy.
        game->engine.MakeCurrent();
        Rooms::RegisterNetworkTemplate(kPath, NetWarden());
    }
    ash.engine.MakeCurrent();
    GameObject* made = Rooms::Instantiate(kPath, {});
    ASSERT_NE(made, nullptr);
    // The view's number is the same on both boards, while the pointer belongs to Ash's engine
    // alone.
    const int view = made->Get<NetView>()->ViewId();
    // Makes the given game current and looks the warden up afresh, with null if that board has no
    // such view. The call helper below relies on this too: its damage goes out from the game it
    // names.
    const auto life = [view](Game& game) {
        game.engine.MakeCurrent();
        NetView* found = NetView::Find(view);
        return found ? found->Get<LifeSystemNet>().Get() : nullptr;
    };
    const auto call = [&](Game& game, float damage) {
        life(game)->Get<NetView>()->Rpc("RPC_ReduceHealthBar", Rooms::Receivers::all, false, {damage});
    };
    Settle();
    ASSERT_NE(life(birch), nullptr);
    const float full = life(ash)->ennemyHealth;
    ASSERT_GT(full, 0);

    // With a full health of 40, Ash's call leaves 30. Birch's would kill the warden if it were
    // taken, so 30 and alive on both boards shows that it was dropped.
    call(ash, full / 4);
    call(birch, full);  // not Birch's to give
    Settle();
    for (Game* game : {&ash, &birch}) {
        EXPECT_EQ(life(*game)->ennemyCurrentHealth, full * 3 / 4);
        EXPECT_FALSE(life(*game)->ennemyIsDead);
    }
    // More than the three quarters that are left, so this one call must end it.
    call(ash, full);
    Settle();
    for (Game* game : {&ash, &birch}) {
        EXPECT_TRUE(life(*game)->ennemyIsDead);
        // The warden is switched off and not destroyed, which is why it can still be found by its
        // view here.
        EXPECT_FALSE(life(*game)->gameObject().ActiveSelf()) << "its owner's word that it is gone reaches every board";
    }
}

}  // namespace
