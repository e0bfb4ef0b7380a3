/*
 * Plays short battles against a wave runner and checks when waves start, in what order their
 * wardens come out and how the battle ends. A test describes its waves in a Level, Waves builds
 * the scene from it, and the test then runs game time and reads the runner, its countdown text and
 * the board. Wardens of owner 2 belong to the opponent. Many waits stop just short of a moment and
 * then step just past it, so a small change in timing makes a test fail.
 */
#include <gmock/gmock.h>

#include "battle/player_info.h"
#include "platform/preferences.h"
#include "progression/results/victory.h"
#include "progression/story/story_unlocker.h"
#include "scenes/balance/card_set.h"
#include "scenes/battle/interface/wave_board.h"
#include "support/battle.h"

namespace {

using testing::ElementsAre;

struct Kind {
    WardenCode warden;
    int count;
};

struct Level {
    std::vector<std::vector<Kind>> waves;
    // May be shorter than waves; a wave beyond its end keeps the manager's default. A 0 leaves the
    // wave to the level's cooldown, as the third wave of {0, 3, 0} shows by waiting 20 seconds.
    std::vector<int> after;  // of each wave that names its own seconds
    int waveCooldown = 5;
    bool canSpawn = true;
    bool winSurvive = false;
    bool doubleWave = false;
    int lives = 15;
};

// A battle whose other side is a wave runner, running from the first frame.
class Waves : public Battle {
public:
    explicit Waves(const Level& level)
        : Battle({.setup = {.lives = level.lives, .wardenPanel = false}, .add = [level](BattleScene& battle) {
                      battle.ui->Add<StoryUnlocker>().worldNumb = 1;
                      WaveManagement& runner = AddWaveRunner(battle);
                      for (const auto& wave : level.waves) {
                          EnnemyWaveManager& made = runner.ennemyWaveManagers.emplace_back();
                          // The manager is already in the list, so the size is this wave's number
                          // counted from 1. For the second wave it is 2, and after[1] is read only
                          // if after holds at least two entries.
                          if (runner.ennemyWaveManagers.size() <= level.after.size())
                              made.after = level.after[runner.ennemyWaveManagers.size() - 1];
                          for (const Kind& kind : wave) {
                              made.ennemyData.push_back(&CardSet::Get().wardens.at(kind.warden));
                              made.numbOfSpawn.push_back(kind.count);
                          }
                      }
                      runner.waveCooldown = level.waveCooldown;
                      runner.canSpawn = level.canSpawn;
                      runner.winSurvive = level.winSurvive;
                      runner.doubleWave = level.doubleWave;
                      runner.runChrono = true;
                  }}) {}

    WaveManagement& Runner() {
        // FindByType is not told which engine to search, so this battle's engine has to be the
        // current one first.
        engine.MakeCurrent();
        return *FindByType<WaveManagement>();
    }
    std::string Countdown() { return Runner().tmpWaveCD->text; }
    // Of the opponent's wardens on the field, in the order that they came.
    std::vector<std::string> Released() {
        std::vector<std::string> codes;
        for (const auto& warden : Board(*this).wardens) {
            if (warden.owner == 2) codes.push_back(warden.code);
        }
        return codes;
    }
    bool Won() {
        engine.MakeCurrent();
        // The panel is asked first, so Victory is looked up only when the end panel is showing.
        return Runner().panelEnd->gameObject().ActiveSelf() && FindByType<Victory>()->tutorial;
    }
    int World() {
        engine.MakeCurrent();
        return Preferences::GetInt("world");
    }
};

TEST(WaveManagement, CountsDownToEachWaveAndLetsItsWardensOutInOrder) {
    Waves game({.waves = {{{WardenCode::spikeep, 3}, {WardenCode::steelant, 2}}, {{WardenCode::spidone, 1}}},
                .waveCooldown = 76,
                .canSpawn = false});
    // Without leave to start one, a countdown that runs out only starts again.
    game.Run(0.2);
    EXPECT_EQ(game.Runner().waveNumb, 0);
    // After 0.2 of the 76 seconds 75 whole ones are left, and the text shows the part beyond the
    // minute: 75 - 60 = 15.
    EXPECT_EQ(game.Countdown(), "(0/2)Next wave in: 15");

    game.Runner().canSpawn = true;
    game.Runner().Spawn();
    game.Frames();
    EXPECT_THAT(game.Released(), ElementsAre("spikeep")) << "at once";
    game.Run(0.4);
    EXPECT_EQ(game.Released().size(), 1);
    // The second warden comes between 0.4 and 0.5 seconds after the first. Five wardens need four
    // such gaps, which fit in the 1.9 unpaused seconds that this test runs after the first
    // release.
    game.Run(0.1);
    EXPECT_EQ(game.Released().size(), 2);

    // Paused, the countdown and the releases freeze.
    game.Runner().ChronoStatus(false);
    const std::string frozen = game.Countdown();
    game.Run(3);
    EXPECT_EQ(game.Countdown(), frozen);
    EXPECT_EQ(game.Released().size(), 2);
    game.Runner().ChronoStatus(true);
    game.Run(1.4);
    EXPECT_THAT(game.Released(), ElementsAre("spikeep", "spikeep", "spikeep", "steelant", "steelant"));
    // The countdown has run for 0.2 + 0.4 + 0.1 + 1.4 = 2.1 seconds, without the 3 paused ones, so
    // 73 whole seconds are left and 13 is shown. Spawn did not restart it, or the text would say
    // 14.
    EXPECT_EQ(game.Countdown(), "(1/2)Next wave in: 13");
}

TEST(WaveManagement, AWaveStartsWhenItsCountdownRunsOut) {
    Waves game({.waves = {{{WardenCode::spikeep, 1}}, {{WardenCode::steelant, 1}}, {{WardenCode::spikeep, 0}}},
                .waveCooldown = 4});
    game.Frames();
    EXPECT_EQ(game.Runner().waveNumb, 1) << "the first countdown starts at 0";
    game.Run(3.9);
    EXPECT_EQ(game.Countdown(), "(1/3)Next wave in: 0");
    game.Run(0.2);
    EXPECT_EQ(game.Runner().waveNumb, 2);
    EXPECT_TRUE(game.UntilText("Wave number 2", 0.1));
    game.Run(4);
    EXPECT_EQ(game.Runner().waveNumb, 3) << "a wave of none still counts";
    EXPECT_TRUE(game.UntilText("Final Wave", 0.1));
}

TEST(WaveManagement, AWaveThatNamesItsSecondsComesThatLongAfterTheOneBefore) {
    Waves game({.waves = {{{WardenCode::spikeep, 1}}, {{WardenCode::spikeep, 1}}, {{WardenCode::steelant, 1}}},
                .after = {0, 3, 0},
                .waveCooldown = 20});
    game.Frames();
    EXPECT_EQ(game.Countdown(), "(1/3)Next wave in: 2");
    game.Run(3.1);
    EXPECT_EQ(game.Runner().waveNumb, 2);
    // Wave 2 came about 3 seconds in, which puts wave 3 at about 23. The clock now stands at 3.1 +
    // 19.8 = 22.9, and the next 0.2 seconds carry it past that point.
    game.Run(19.8);
    EXPECT_EQ(game.Runner().waveNumb, 2) << "the next waits the level's cooldown";
    game.Run(0.2);
    EXPECT_EQ(game.Runner().waveNumb, 3);
}

TEST(WaveManagement, TheOpponentsFallEndsTheWavesButNotTheWardensQueued) {
    Waves game({.waves = {{{WardenCode::spikeep, 4}}, {{WardenCode::spikeep, 4}}}});
    game.Frames();
    game.engine.MakeCurrent();
    PlayerInfo::playerInfo->myOpponentZivozudLife->SetLives(1);
    PlayerInfo::playerInfo->myOpponentZivozudLife->ReduceHealthBar();
    // Longer than the default cooldown of 5 seconds, so a second wave would have had time to
    // start.
    game.Run(6);
    EXPECT_EQ(game.Runner().waveNumb, 2);
    EXPECT_EQ(game.Countdown(), "");
    // A warden that reaches the base leaves the field and costs a life. Wardens still walking and
    // lives lost out of 15 therefore add up to those let out: the 4 of the first wave and none of
    // the second, although waveNumb reads 2.
    EXPECT_EQ(game.Released().size() + (15 - Board(game).bases[0].lives), 4);
}

TEST(WaveManagement, EachWardenOfADoubleWaveHasATwinOnTheOtherGround) {
    Waves game({.waves = {{{WardenCode::spikeep, 2}, {WardenCode::wospper, 1}}}, .doubleWave = true});
    game.Run(1.2);
    std::vector<std::pair<int, std::string>> wardens;
    for (const auto& warden : Board(game).wardens) wardens.emplace_back(warden.owner, warden.code);
    // The twins keep the order of the wave on either side; the board lists those of owner 1 first.
    EXPECT_THAT(wardens, ElementsAre(std::pair(1, "spikeep"), std::pair(1, "spikeep"), std::pair(1, "wospper"),
                                     std::pair(2, "spikeep"), std::pair(2, "spikeep"), std::pair(2, "wospper")));
}

TEST(WaveManagement, ASurvivalIsWonOnceTheLastWaveIsClearedAndOpensTheNextLevel) {
    for (const bool survival : {true, false}) {
        Waves game({.waves = {{{WardenCode::spikeep, 2}}}, .winSurvive = survival});
        game.Run(1);
        EXPECT_FALSE(game.Won() || game.Runner().WaveEnded()) << "wardens are still walking";
        EXPECT_EQ(game.World(), 0) << "they could still bring the base down";
        ASSERT_TRUE(game.RunUntil([&] { return game.Released().empty(); }, 30));
        game.Frames();
        EXPECT_EQ(game.Won(), survival);
        // StoryUnlocker was given world 1, so a win stores 2. Without winSurvive nothing is
        // stored, and the runner only reports that its waves have ended.
        EXPECT_EQ(game.World(), survival ? 2 : 0);
        EXPECT_EQ(game.Runner().WaveEnded(), !survival);
        EXPECT_EQ(Board(game).bases[0].lives, 13);
    }
}

TEST(WaveManagement, APlayerWhoseBaseHasFallenHasNotSurvived) {
    Waves game({.waves = {{{WardenCode::spikeep, 3}}, {{WardenCode::spikeep, 3}}}, .winSurvive = true, .lives = 2});
    ASSERT_TRUE(game.RunUntil([&] { return Board(game).bases[0].lives == 0; }, 30));
    // An empty field is what wins a survival in the test above, so the field has to clear here too
    // before the missing win means anything.
    ASSERT_TRUE(game.RunUntil([&] { return game.Released().empty(); }, 30));
    game.Run(10);
    EXPECT_FALSE(game.Won());
    EXPECT_EQ(game.World(), 0);
    EXPECT_EQ(game.Runner().waveNumb, 2);
}

}  // namespace
