#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>

#include "support/battle.h"

// How the scripted player plays.
struct ScriptedKnobs {
    bool build = true;
    bool send = true;  // when the card bar has warden buttons
    // Held back from upgrades while the maze is unfinished: the larger, the sooner the maze is long.
    float keepForBuilding = 30;
    // Of all that it spends, the most that goes into wardens; the rest goes into trees.
    float sendShare = 0.3f;
    int treesBeforeSending = 5;
    // A slower hand gives the wardens more time; each pause is up to half as long again.
    double secondsBetweenMoves = 0.25;
};

// A sensible player of a battle, through the pointer only, that plays the same game for the same seeds, its and the
// game's.
//
// It builds a long maze of rows of the trees that hurt the wardens it faces most, upgrades them with the sparthen to
// spare, builds a tree anew as another kind when the wardens it faces change, and sends wardens for their income.
class ScriptedPlayer {
public:
    ScriptedPlayer(Driver& game, std::uint64_t seed, ScriptedKnobs knobs = {});

    // One decision, then a moment of play, cut short by the battle's end.
    void Step();
    // The same in two halves, for a game that runs beside another: a decision, and a look whether the battle is over.
    void Decide();
    void NoteTheEnd();
    bool Ended() const { return endedAt_.has_value(); }
    bool Won() const { return livesLeft_ > 0; }
    int LivesLeft() const { return livesLeft_; }
    // Of the battle, when it ended.
    float Seconds() const { return endedAt_.value_or(0); }

private:
    struct Spot {
        Cell cell;
        bool wallEnd;  // far from the gap, where a tree that does not shoot will do
        int refusals = 0;
    };

    void PlanMaze();
    void Watch(const BoardReading& board);
    std::map<TreeCode, float> Lacking(const BoardReading& board) const;
    TreeCode KindFor(const Spot& spot, const BoardReading& board) const;
    bool TryRework(const BoardReading& board);
    TreeCode BestAgainst(WardenCode warden) const;
    bool TryBuild(const BoardReading& board);
    bool TryUpgrade(const BoardReading& board, float spare);
    bool TrySend(const BoardReading& board);
    bool ReadyToSend(WardenCode warden) const;
    bool BattleIsOver() const;

    Driver& game_;
    ScriptedKnobs knobs_;
    std::mt19937_64 random_;
    std::vector<TreeCode> trees_;  // on the card bar
    std::vector<WardenCode> wardens_;
    std::deque<Spot> plan_;
    std::vector<Cell> order_;  // of the maze, for upgrades
    std::map<WardenCode, int> faced_;
    std::set<int> seen_;
    float spentOnTrees_ = 0;
    float spentOnWardens_ = 0;
    std::optional<float> endedAt_;
    int livesLeft_ = 0;  // of its base, when the battle ended
};
