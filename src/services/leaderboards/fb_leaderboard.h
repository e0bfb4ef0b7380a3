#pragma once

#include "platform/ui/label.h"
#include "profile/player_data.h"
#include "services/leaderboards/leaderboard_name.h"
#include "services/leaderboards/leaderboard_panel.h"

// One row of a leaderboard in memory.
struct Struc_Leaderboard {
    std::string playerName;
    int victory = 0;
    int deafeat = 0;
    std::string country;  // empty for a row added here
};

// The panel of one of the game's own leaderboards. Asked once, or again after a failed read, it reads the board, takes
// in the player's counts and the computer opponents' results, writes back what changed, keeps the board to its best
// rows and shows them.
class FBleaderboard : public Component, public LeaderboardPanel {
public:
    static constexpr int kRowsShown = 20;
    static constexpr float kRowHeight = 132;  // with the space under it
    static constexpr Color kMyRowTint = Color::Bytes(66, 255, 0);

    LeaderboardName leaderboardName = LeaderboardName::FullGroundLeaderboard;
    Template prefabRankGO;  // a row: an image with a `RankData`
    Ref<GameObject> populateUnder;
    Ref<Label> statusTxt;  // what the panel is waiting for, or why it has no rows

    std::vector<Struc_Leaderboard> currentRankLeaderboard;
    int numfOfPlayer = 0;  // entries on the board as read
    bool myScorefound = false;
    bool scoreDisplayed = false;  // asked for, and not failed
    bool canRank = false;         // the player beats one of the best rows of a full board
    int myNewRank = 0;
    Ref<RectTransform> panelSize;
    float panelSizeYInit = 0;
    float newPanelSizeY = 0;
    Ref<GameObject> rankSlotInstant;

    // Bound to the board's button. After a failed read it asks again.
    void GetLeaderboard();

    void UpdateLeaderboard(const DataNode& dataSnapshot_i) override;
    void SetFirstScore() override;
    void ReadFailed() override;

private:
    void Start() override;
    // The answer cannot find a panel put aside, so one put aside while it waited asks again when it comes back.
    void OnDisable() override;
    // What an earlier answer showed makes way.
    void Clear();

    // The player's victories and defeats on this board.
    std::pair<int, int> MyCounts() const;
    void ReadRows(const DataNode& board);
    // A battle's result against the computer goes to the board of the battle's ground.
    bool IsOfThisGround(const BotPlayTracker& result) const;
    void MergeBotResults();
    // Gives the player's counts to their rows, or a row of their own.
    void MergeMyCounts();
    void SortRows();
    void ShowRows(std::size_t count);
    // On a full board, keeps it to its best rows when the player has beaten one of them.
    void Prune();
    void FitContent();
    void MakeRow(const Struc_Leaderboard& row, int rank, bool tinted);
    void Say(const char* key);
    std::string Name() const { return NameOf(leaderboardName); }

    bool awaiting_ = false;
};
