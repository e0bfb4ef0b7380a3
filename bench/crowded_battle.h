#pragma once

#include <array>
#include <functional>
#include <vector>

#include "battle/base/zivozud_life.h"
#include "support/battle.h"

// Six bands of five trees, each band with a gap at the other end from the one before: a long maze.
std::vector<Cell> LongMaze();
// Its trees take turns at these kinds.
inline constexpr TreeCode kMazeKinds[] = {TreeCode::arrowTree, TreeCode::saberTree, TreeCode::canonTree,
                                          TreeCode::manaTree};

// 60 trees, and as many wardens of each side on the other's maze as it takes to keep the count. Nothing dies.
class CrowdedBattle {
public:
    explicit CrowdedBattle(int wardens);

    // Thirty frames, each timed with whatever `alsoEachFrame` does after it.
    void TakeTurn(const std::function<void()>& alsoEachFrame = {});
    // Of the frames timed so far, in milliseconds.
    double Percentile(double share);

    Battle& game() { return game_; }

private:
    // Those that have reached a base are replaced.
    void TopUp(int most);
    int Arrived(int owner) const;

    Battle game_;
    int wardens_;
    int next_ = 0;
    std::array<int, 2> released_{};  // by owner
    std::vector<Ref<ZivozudLife>> bases_;
    std::vector<double> times_;
};
