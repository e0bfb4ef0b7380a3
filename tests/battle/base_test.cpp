/*
 * Plays whole battles up to and past the fall of a base, then checks what each arrival cost and
 * what the result left in the profile and among the stored events. The tests release wardens, run
 * the game until a condition holds, and read the outcome from the scene, the board, the screen and
 * the backend's SQLite file. The first test runs a table of cases, each with its own backend and
 * battle, so that counts from one case cannot leak into the next. The last one checks the upper
 * limit of the purse.
 */
#include "battle/base/zivozud_life.h"

#include <limits>

#include <gmock/gmock.h>

#include "backend/store/sqlite_file.h"
#include "backend/store/sqlite_store.h"
#include "battle/base/battle_result.h"
#include "battle/wardens/creep_counter.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "opponent/bot_chat_noir.h"
#include "profile/player_data.h"
#include "support/battle.h"
#include "support/sign_in.h"

namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// A limit on the running time and not a wait: RunUntil stops as soon as its condition holds.
constexpr double kWalkSeconds = 40;
constexpr Vec2 kBesideMyBase{0, -3.0f};

// The names of the analytics events that the backend keeps, in order.
std::vector<std::string> StoredEvents(const SharedBackend& backend) {
    // Reads the backend's file through a connection of its own; rowid follows the order of
    // insertion.
    std::vector<std::string> events;
    backend::SqliteFile(backend.folder.Path() / backend::kSqliteFileName)
        .Run("SELECT name FROM events ORDER BY rowid", {},
             [&](backend::SqliteFile::Row row) { events.push_back(row.Text(0)); });
    return events;
}

long CountOf(const std::vector<std::string>& events, std::string_view name) {
    return std::ranges::count(events, name);
}

int DbInt(Driver& game, std::string_view path) {
    // A missing value reads as 0, so the differences checked below also work for a profile that
    // lacks it.
    return game.Db(path).AsInt().value_or(0);
}

void AddComputerOpponent(BattleScene&) {
    auto& bot = GameObject::Create("BotChatNoir").Add<BotChatNoir>();
    bot.botPlaying = true;
    bot.botName = "Moss";
}

void AddStory(BattleScene&) {
    GameObject::Create("TutorialManager").Add<TutorialManager>();
}

TEST(Base, OnceABaseHasFallenArrivalsAreIgnoredAndTheEndingComesOnce) {
    // A tracker counts from the computer's side, so a battle the player loses gives Moss 1 victory
    // and 0 defeats. An event with count 0 must not be stored at all, while an empty event list
    // checks nothing.
    struct Case {
        const char* battle;
        std::function<void(BattleScene&)> add;
        bool playerWins;
        const char* shown;
        int victories, defeats, souls;  // added to the profile
        std::vector<BotPlayTracker> trackers;
        std::vector<std::pair<const char*, long>> events;
    };
    const Case cases[] = {
        {"against the computer, lost",
         AddComputerOpponent,
         false,
         "Defeat",
         0,
         1,
         100,
         {{"Moss", 1, 0}},
         {{"Defeat", 1}, {"DefeatVsBot", 1}}},
        {"against the computer, won",
         AddComputerOpponent,
         true,
         "Victory!",
         1,
         0,
         400,
         {{"Moss", 0, 1}},
         {{"Victory", 1}, {"VictoryVsBot", 1}}},
        {"a story level, lost", AddStory, false, "Defeat", 0, 0, 0, {}, {{"Story_LevelEnd", 1}, {"Defeat", 0}}},
        {"a story level, won", AddStory, true, "Step 1", 0, 0, 0, {}, {}},
    };
    for (const Case& with : cases) {
        SCOPED_TRACE(with.battle);
        // Declared before the game, which keeps a pointer to it, so that it is destroyed after the
        // game.
        const SharedBackend backend;
        Battle game({.setup = {.lives = 1, .opponentLives = 1}, .add = with.add, .game = {.backend = &backend}});
        const int victories = DbInt(game, "victoryNumb"), defeats = DbInt(game, "defeatNumb");
        const int souls = DbInt(game, "soulQty");
        ZivozudLife& fallen = with.playerWins ? *game.scene.theirs.base : *game.scene.mine.base;
        ZivozudLife& standing = with.playerWins ? *game.scene.mine.base : *game.scene.theirs.base;
        // The first one ends the battle; the others arrive after.
        if (with.playerWins) {
            Send(game, WardenCode::spikeep, 3);
        } else {
            // Two start beside the base, 0.6 apart, and the third at its usual place, so the
            // arrivals are spread out in time. With one life, the first is enough to end the
            // battle.
            ReleaseOpposing(game, WardenCode::spikeep, 0, kBesideMyBase);
            ReleaseOpposing(game, WardenCode::spikeep, 0, kBesideMyBase + Vec2{0, 0.6f});
            ReleaseOpposing(game, WardenCode::spikeep);
        }
        ASSERT_TRUE(game.RunUntil([&] { return fallen.ennemyIsDead; }, kWalkSeconds));
        // Makes sure that wardens are still on their way, or the checks on late arrivals would
        // prove nothing.
        EXPECT_FALSE(Board(game).wardens.empty());
        // The result may be dropped, because the board is checked again after five more seconds.
        std::ignore = game.RunUntil([&] { return Board(game).wardens.empty(); }, kWalkSeconds);
        game.Run(5);
        EXPECT_TRUE(Board(game).wardens.empty()) << "the late ones reached a base";
        // Health stops at 0, so the late arrivals did not take it below.
        EXPECT_EQ(fallen.ennemyCurrentHealth, 0);
        EXPECT_EQ(standing.ennemyCurrentHealth, 1);
        EXPECT_FALSE(standing.ennemyIsDead);
        EXPECT_TRUE(game.Screen().Shows(with.shown));

        EXPECT_EQ(DbInt(game, "victoryNumb"), victories + with.victories);
        EXPECT_EQ(DbInt(game, "defeatNumb"), defeats + with.defeats);
        EXPECT_EQ(DbInt(game, "soulQty"), souls + with.souls);
        const auto& trackers = PlayerDATA::playerData->botTrackerList;
        // Has to stop the test on a mismatch, as the loop indexes both lists by the same number.
        ASSERT_EQ(trackers.size(), with.trackers.size());
        for (std::size_t k = 0; k < trackers.size(); ++k) {
            EXPECT_THAT(trackers[k], FieldsAre(with.trackers[k].botName, with.trackers[k].victories,
                                               with.trackers[k].defeat, with.trackers[k].halfGround));
        }
        const auto events = StoredEvents(backend);
        for (const auto& [name, count] : with.events) EXPECT_EQ(CountOf(events, name), count) << name;
    }
}

TEST(Base, EachArrivalCostsOneLifeWhateverTheCardAndTakesOneWardenOffTheCounter) {
    Battle game({.setup = {.startSparthen = 100}});
    for (WardenCode card : {WardenCode::spikeep, WardenCode::hipporock, WardenCode::firebat}) {
        ReleaseOpposing(game, card, 0, kBesideMyBase);
    }
    Send(game, WardenCode::spikeep, 3);
    // A reference to the live label, so the later check reads its new text.
    const Label& counter = *FindByType<CreepCounter>()->currentWardenCountTxt;
    EXPECT_EQ(counter.text, "3");
    // Waits until all three are on the board; otherwise the wait for an empty board could end
    // before they appear.
    ASSERT_TRUE(game.RunUntil(
        [&] {
            const BoardReading board = Board(game);
            return std::ranges::count(board.wardens, board.me, &BoardReading::Warden::owner) == 3;
        },
        5));
    ASSERT_TRUE(game.RunUntil([&] { return Board(game).wardens.empty(); }, kWalkSeconds));
    // Three arrivals on each side leave 12 of 15 lives, although the opposing cards differ.
    EXPECT_EQ(game.scene.mine.base->ennemyCurrentHealth, 12);
    EXPECT_EQ(game.scene.theirs.base->ennemyCurrentHealth, 12);
    EXPECT_EQ(counter.text, "0");
    // Six wardens have left the board, but only the player's own three are counted.
    EXPECT_EQ(FindByType<CreepCounter>()->deadCount, 3);
}

}  // namespace

TEST(Base, ABattlesSoulsNeverWrapAFullPurseRound) {
    // The purse starts 47 below the largest int, 2147483647, while a win against the computer
    // brings 400 in the first test. A plain addition would overflow, so the sum has to stop at the
    // limit.
    Game game({.profile = VeteranWith(R"({"soulQty": 2147483600})")});
    ASSERT_EQ(SignIn(game), "Lobby");
    // AddVictory is called from the test and not from a running frame, so this game's engine is
    // made current first.
    game.engine.MakeCurrent();
    BattleResult::AddVictory();
    EXPECT_EQ(PlayerDATA::playerData->soulQty, std::numeric_limits<int>::max());
}
