/*
 * Turns a leaderboard read from the database into rows on a panel. GetLeaderboard sends the
 * request through PlayerDATA, and the answer comes back as UpdateLeaderboard, SetFirstScore or
 * ReadFailed. UpdateLeaderboard gathers all rows in currentRankLeaderboard, merges new results,
 * sorts, and then either shows everything or, on a full board, shows the best rows and may remove
 * the rest from the database. The steps share the member fields, so their order matters, and the
 * ones that use counts need PlayerDATA::playerData to be set.
 */
#include "services/leaderboards/fb_leaderboard.h"

#include <algorithm>

#include "frontend/text/text_localiser_ui.h"
#include "platform/device.h"
#include "platform/log.h"
#include "profile/account/authentificate.h"
#include "services/leaderboards/rank_data.h"

namespace {

std::string MyName() {
    return Authentificate::authentificate ? Authentificate::authentificate->UserName : "";
}

// Entries are written field by field, and any device may write them: a count that is missing or no count is 0.
int CountIn(const DataNode& entry, std::string_view field) {
    // A negative count is raised to 0 as well, so -3 reads as 0.
    return std::max(entry[field].AsInt().value_or(0), 0);
}

}  // namespace

void FBleaderboard::Start() {
    // The object takes the board's name because the panel of a board is found by that name.
    gameObject().SetName(Name());
    panelSize = populateUnder ? populateUnder->RectOrNull() : nullptr;
    if (panelSize) panelSizeYInit = panelSize->Size().y;
}

void FBleaderboard::GetLeaderboard() {
    // Once asked, further presses do nothing while the answer is awaited or after it is shown;
    // ReadFailed, or OnDisable during the wait, opens the way again.
    if (scoreDisplayed || !PlayerDATA::playerData) return;
    scoreDisplayed = awaiting_ = true;
    Say("loading_id");
    PlayerDATA::playerData->GetLeaderBoard(Name());
}

void FBleaderboard::ReadFailed() {
    scoreDisplayed = awaiting_ = false;
    Say("boardUnreachable_id");
}

void FBleaderboard::OnDisable() {
    // After an answer awaiting_ is false, so closing a filled panel keeps its rows and does not
    // lead to another read.
    if (awaiting_) scoreDisplayed = awaiting_ = false;
}

void FBleaderboard::Clear() {
    awaiting_ = false;
    // MergeMyCounts and Prune only ever set these to true, so a value left from an earlier answer
    // would hide the player's missing row or remove entries without cause.
    myScorefound = canRank = false;  // of the read before
    currentRankLeaderboard.clear();
    if (populateUnder) populateUnder->DestroyChildren();
}

std::pair<int, int> FBleaderboard::MyCounts() const {
    const PlayerDATA& data = *PlayerDATA::playerData;
    return leaderboardName == LeaderboardName::FullGroundLeaderboard
               ? std::pair(data.victoryNumb, data.defeatNumb)
               : std::pair(data.victoryNumbHalf, data.defeatNumbHalf);
}

void FBleaderboard::UpdateLeaderboard(const DataNode& dataSnapshot_i) {
    Log::Info("FBleaderboard is analyzed");
    Clear();
    // This stays the number of entries read, even when merging adds rows. With 19 entries and two
    // new computer opponents there are 21 rows, yet the board still counts as not full and all 21
    // are shown.
    numfOfPlayer = static_cast<int>(dataSnapshot_i.Children().size());
    ReadRows(dataSnapshot_i);
    const auto [victories, defeats] = MyCounts();
    if (numfOfPlayer < kRowsShown) {
        MergeBotResults();
        // A player without a victory gets no new row and writes nothing while the board has room.
        if (victories >= 1) {
            MergeMyCounts();
            PlayerDATA::UpdateLeaderboard(Name(), MyName(), victories, defeats);
        }
    } else if (leaderboardName == LeaderboardName::FullGroundLeaderboard) {
        MergeMyCounts();
    }
    // Showing and pruning both take a row's position as its rank, so the sort must come after the
    // merges and before them.
    SortRows();
    if (numfOfPlayer < kRowsShown) {
        ShowRows(currentRankLeaderboard.size());
    } else {
        Prune();
    }
    FitContent();
    // Results are dropped once this board has been handled, or the next read would add them a
    // second time. Those of the other ground stay for the other panel.
    std::erase_if(PlayerDATA::playerData->botTrackerList,
                  [this](const BotPlayTracker& result) { return IsOfThisGround(result); });
}

void FBleaderboard::ReadRows(const DataNode& board) {
    for (const auto& [name, entry] : board.Children()) {
        currentRankLeaderboard.push_back(
            {name, CountIn(entry, "victory"), CountIn(entry, "defeat"), entry["country"].AsText().value_or("")});
    }
}

bool FBleaderboard::IsOfThisGround(const BotPlayTracker& result) const {
    return result.halfGround == (leaderboardName == LeaderboardName::HalfGroundLeaderboard);
}

// Adds each result to the opponent's row and writes the new totals, not the difference: a stored 4
// victories and 2 defeats with a result of 1 and 0 is written as 5 and 2. Two results of one new
// opponent also add up, since the second finds the row that the first one made.
void FBleaderboard::MergeBotResults() {
    for (const BotPlayTracker& result : PlayerDATA::playerData->botTrackerList) {
        // A computer without a name has no row to go to.
        if (!IsOfThisGround(result) || result.botName.empty()) continue;
        auto row = std::ranges::find(currentRankLeaderboard, result.botName, &Struc_Leaderboard::playerName);
        if (row == currentRankLeaderboard.end()) {
            PlayerDATA::UpdateLeaderboard(Name(), result.botName, result.victories, result.defeat);
            // Adding a row may move the others in memory, so the iterator found above must not be
            // used after this.
            currentRankLeaderboard.push_back({result.botName, result.victories, result.defeat, ""});
            continue;
        }
        row->victory += result.victories;
        row->deafeat += result.defeat;
        Log::Info("Leaderboard New score for bot ", result.botName, " : ", row->victory);
        PlayerDATA::UpdateLeaderboard(Name(), result.botName, row->victory, row->deafeat);
    }
}

// The profile holds totals, so they replace the row's counts where an opponent's result is added.
// A new row is made only when no row bears the player's name, which relies on Clear having reset
// myScorefound.
void FBleaderboard::MergeMyCounts() {
    const auto [victories, defeats] = MyCounts();
    for (Struc_Leaderboard& row : currentRankLeaderboard) {
        if (row.playerName != MyName()) continue;
        row.victory = victories;
        row.deafeat = defeats;
        myScorefound = true;
    }
    if (!myScorefound) currentRankLeaderboard.push_back({MyName(), victories, defeats, ""});
}

// More victories come first, and fewer defeats decide between equals: 10 and 2, then 10 and 5,
// then 8 and 0. Rows equal in both keep the order in which they were added, so a player's newly
// added row comes after its equals.
void FBleaderboard::SortRows() {
    std::ranges::stable_sort(currentRankLeaderboard, [](const Struc_Leaderboard& a, const Struc_Leaderboard& b) {
        return a.victory != b.victory ? a.victory > b.victory : a.deafeat < b.deafeat;
    });
}

void FBleaderboard::ShowRows(std::size_t count) {
    for (std::size_t position = 0; position < count; ++position) {
        const Struc_Leaderboard& row = currentRankLeaderboard[position];
        MakeRow(row, static_cast<int>(position) + 1, row.playerName == MyName());
    }
    // The label still says that the board is loading, so it is hidden once there are rows; an
    // empty board uses it for a message instead.
    if (count > 0 && statusTxt) statusTxt->gameObject().SetActive(false);
    if (count == 0) Say("noScores_id");
}

// Needs sorted rows and at least kRowsShown of them, because it indexes that many unchecked. The
// caller ensures this: it comes here only when that many entries were read, and each gave a row.
void FBleaderboard::Prune() {
    const auto [victories, defeats] = MyCounts();
    // Going from the last shown row up to the first leaves the best beaten position in myNewRank.
    // If the top rows have 30, 20 and 12 victories and the player has 20 with fewer defeats than
    // the second, the last match is position 1, logged as rank 2. A tie in both counts beats
    // nobody.
    for (int position = kRowsShown - 1; position >= 0; --position) {
        const Struc_Leaderboard& row = currentRankLeaderboard[position];
        if (victories > row.victory || (victories == row.victory && defeats < row.deafeat)) {
            canRank = true;
            myNewRank = position;
        }
    }
    if (canRank && leaderboardName == LeaderboardName::HalfGroundLeaderboard) {
        PlayerDATA::UpdateLeaderboard(Name(), MyName(), victories, defeats);
    }
    ShowRows(kRowsShown);
    // Without a beaten row nothing is removed, and myNewRank holds no result of this read.
    if (!canRank) return;
    // Positions count from 0, so the first entry to go is the twenty-first row.
    for (std::size_t position = kRowsShown; position < currentRankLeaderboard.size(); ++position) {
        const std::string& name = currentRankLeaderboard[position].playerName;
        Log::Info("I can rank in position :", myNewRank + 1, ". the player ", position, " ", name, " is kicked");
        PlayerDATA::RemoveFromLeaderboard(Name(), name);
    }
}

void FBleaderboard::FitContent() {
    newPanelSizeY = kRowHeight * static_cast<float>(currentRankLeaderboard.size());
    Log::Info("the total size Y with all item is ", newPanelSizeY);
    // The panel is only made taller: 20 rows need 20 x 132 = 2640, and a panel already that tall
    // keeps its size.
    if (panelSize && newPanelSizeY > panelSize->Size().y) panelSize->SetSize({panelSize->Size().x, newPanelSizeY});
}

// Needs no merge or sort, as the player's row is the only one. It is written even with no
// victories, and goes straight to the panel while currentRankLeaderboard stays empty.
void FBleaderboard::SetFirstScore() {
    Clear();
    const auto [victories, defeats] = MyCounts();
    if (leaderboardName == LeaderboardName::HalfGroundLeaderboard) {
        Log::Info("Fbleaderboard I'm the first to enter a score in Halboard!");
    }
    PlayerDATA::UpdateLeaderboard(Name(), MyName(), victories, defeats);
    MakeRow({MyName(), victories, defeats, Device::RegionName()}, 1, false);
    if (statusTxt) statusTxt->gameObject().SetActive(false);
}

// Without a row template or a parent nothing is made. The tint and the texts are independent: a
// template that lacks an Image or a RankData still gives a row, without that part.
void FBleaderboard::MakeRow(const Struc_Leaderboard& row, int rank, bool tinted) {
    if (!prefabRankGO || !populateUnder) return;
    GameObject& slot = Instantiate(prefabRankGO, *populateUnder);
    rankSlotInstant = &slot;
    slot.SetLocalScale({1, 1});
    if (const Ref<Image> background = slot.Get<Image>(); background && tinted) background->color = kMyRowTint;
    if (const Ref<RankData> data = slot.Get<RankData>()) {
        data->SetPlayerRankDatas(row.playerName, row.country, row.victory, row.deafeat, rank);
    }
}

void FBleaderboard::Say(const char* key) {
    if (!statusTxt) return;
    statusTxt->gameObject().SetActive(true);
    statusTxt->text = TextLocaliserUI::TranslateDynamically(key);
}
