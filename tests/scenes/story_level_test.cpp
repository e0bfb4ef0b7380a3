#include <gtest/gtest.h>

#include "battle/waves/wave_management.h"
#include "platform/preferences.h"
#include "progression/results/victory.h"
#include "scenes/balance/card_set.h"
#include "support/battle.h"
#include "support/sign_in.h"

namespace {

constexpr double kLongestLevel = 330;

// A new player, in the first story level.
class FirstLevel : public Game {
public:
    FirstLevel() : Game({.profile = ProfileWith("{}")}) { EXPECT_EQ(SignIn(*this), "Story"); }

    bool Over() {
        engine.MakeCurrent();
        return Lives() <= 0 || Won();
    }
    bool Won() {
        engine.MakeCurrent();
        return FindByType<WaveManagement>()->panelEnd->gameObject().ActiveSelf() && FindByType<Victory>()->tutorial;
    }
    int Lives() { return Board(*this).bases[0].lives; }
    int World() {
        engine.MakeCurrent();
        return Preferences::GetInt("world");
    }
};

struct Step {
    TreeCode tree;
    Cell cell;
};

// Walls across the ground with a gap at alternate ends, so that the wardens walk to and fro between the trees.
std::vector<Step> Maze() {
    std::vector<Step> plan;
    const auto wall = [&](int row, int from, std::initializer_list<TreeCode> trees) {
        int column = from;
        for (TreeCode tree : trees) plan.push_back({tree, {std::exchange(column, column + 2), row}});
    };
    using enum TreeCode;
    wall(16, 0, {purifying, arrowTree, arrowTree, arrowTree, arrowTree});
    wall(12, 2, {arrowTree, canonTree, canonTree, arrowTree, purifying});
    wall(8, 0, {purifying, arrowTree, canonTree, canonTree, arrowTree});
    wall(4, 2, {arrowTree, canonTree, canonTree, arrowTree, purifying});
    return plan;
}

TEST(StoryLevel, AMazeOfTheStarterTreesSurvivesTheWaves) {
    FirstLevel game;
    for (const auto& [tree, cell] : Maze()) {
        const float cost = CardSet::Get().trees.at(tree).towerLvlData[0].Cost;
        ASSERT_TRUE(game.RunUntil([&] { return Board(game).sparthen >= cost; }, kLongestLevel));
        ASSERT_TRUE(Build(game, tree, cell)) << NameOf(tree) << " at " << cell.column << ", " << cell.row;
    }
    ASSERT_TRUE(game.RunUntil([&] { return game.Over(); }, kLongestLevel));
    EXPECT_TRUE(game.Won()) << "with " << game.Lives() << " lives";
    EXPECT_EQ(game.World(), 2);
    const float seconds = Board(game).time;
    EXPECT_GT(seconds, 180);
    EXPECT_LT(seconds, 300);
}

TEST(StoryLevel, APlayerWhoBuildsNothingFalls) {
    FirstLevel game;
    ASSERT_TRUE(game.RunUntil([&] { return game.Over(); }, kLongestLevel));
    EXPECT_EQ(game.Lives(), 0);
    game.Run(60);
    EXPECT_FALSE(game.Won());
    EXPECT_EQ(game.World(), 0);
}

}  // namespace
