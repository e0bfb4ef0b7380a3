/*
 * Finds the lobby's leaderboard panels and reads their rows back as text, rank, name, victories
 * and defeats, after opening them with the same taps as a player.
 */
#include "support/boards.h"

#include "platform/text_format.h"
#include "services/leaderboards/rank_data.h"

FBleaderboard& BoardPanel(LeaderboardName board) {
    // Among::all also finds the panels in a closed dialog.
    for (const Ref<FBleaderboard>& panel : FindAllByType<FBleaderboard>(Among::all)) {
        if (panel->leaderboardName == board) return *panel;
    }
    throw std::logic_error("the lobby has no panel for " + NameOf(board));
}

std::vector<std::string> ShownRows(LeaderboardName board) {
    std::vector<std::string> rows;
    for (const Ref<GameObject>& row : BoardPanel(board).populateUnder->Children()) {
        const RankData& data = *row->Get<RankData>();
        // The player's own row is told by its tint alone.
        const bool mine = row->Get<Image>()->color == FBleaderboard::kMyRowTint;
        rows.push_back(Text(data.rank_tmp->text, " ", data.playerName_tmp->PlainText(), " ", data.victory_tmp->text,
                            " ", data.defeat_tmp->text, mine ? " mine" : ""));
    }
    return rows;
}

void OpenBoards(Driver& game) {
    game.Tap("OpenProfile");
    game.Tap("ShowBoards");
    game.Run(0.5);
}
