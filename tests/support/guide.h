#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "support/battle.h"

// Walls across the ground with a gap at alternate ends, so that the wardens walk to and fro between the trees.
struct MazeStep {
    TreeCode tree;
    Cell cell;
};
std::vector<MazeStep> Maze();

// The key of the guide's thought on screen; empty when the guide is silent.
std::string GuideSays(Driver& game);

// A player who does what the guide says: taps its OK, and does the deed given for each thought, again after a while
// when the thought stays.
class GuideFollower {
public:
    using Deeds = std::map<std::string, std::function<void()>>;

    GuideFollower(Driver& game, Deeds deeds) : game_(game), deeds_(std::move(deeds)) {}

    // The thought that it followed, if any.
    std::string Follow();

private:
    Driver& game_;
    Deeds deeds_;
    static constexpr float kPatienceSeconds = 4;

    std::string last_;
    float doneAt_ = 0;
};

// Skips every step of the guide, as a player who knows the game does.
void SkipTheGuide(Driver& game);
// Continues from a won story level through its chest.
void TakeTheChest(Driver& game);
// Taps an open chest until its last gift is out, then goes on with that control.
void EmptyTheChest(Driver& game, std::string_view continueControl);
