#pragma once

#include "platform/data_node.h"

// The panel of a database leaderboard, on the object that bears the board's name.
class LeaderboardPanel {
public:
    virtual void UpdateLeaderboard(const DataNode& dataSnapshot_i) = 0;
    // The board does not exist yet.
    virtual void SetFirstScore() = 0;
    virtual void ReadFailed() = 0;

protected:
    ~LeaderboardPanel() = default;
};
