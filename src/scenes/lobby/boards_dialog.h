#pragma once

#include "platform/ui.h"
#include "services/leaderboards/leaderboard_name.h"

// The game's own two leaderboards, one page each under a tab. Opening a page asks for its board, once it has come.
struct BoardsDialog {
    Ref<GameObject> root;
    std::vector<Ref<GameObject>> pages;  // by `LeaderboardName`
    std::vector<Ref<Image>> tabs;

    void Open(LeaderboardName board) const;
};

BoardsDialog AddBoardsDialog(GameObject& screen);
