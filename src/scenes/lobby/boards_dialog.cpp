/*
 * Builds the leaderboard dialog and switches between its pages. Each page carries its own
 * FBleaderboard, which is given a row builder, a list to fill and a status label; the tab buttons
 * and Open share the page and tab lists, indexed by the board's enum value. AddBoardsDialog
 * returns the dialog closed, and a caller shows it through Open, which also starts the request for
 * the chosen board.
 */
#include "scenes/lobby/boards_dialog.h"

#include "scenes/widgets/dialog.h"
#include "services/leaderboards/fb_leaderboard.h"
#include "services/leaderboards/rank_data.h"

namespace {

// The 8 taken off the height matches the 8 that AddPage gives its scroll list, so a row and its
// gap together come to kRowHeight.
constexpr Vec2 kRowSize{610, FBleaderboard::kRowHeight - 8};
constexpr Color kTabAside = Color::Hex(0xb5ab96);

std::string TitleKey(LeaderboardName board) {
    return board == LeaderboardName::FullGroundLeaderboard ? "modeFull_id" : "modeHalf_id";
}

void BuildRow(GameObject& row) {
    Place::Sized(kRowSize).ApplyTo(row);
    row.Add<Image>(Sprite::Load("ui/row"));
    auto& data = row.Add<RankData>();
    for (const char* rank : {"ranks/rank_1", "ranks/rank_2", "ranks/rank_3", "ranks/rank_4"}) {
        data.lvlIcon.push_back(Sprite::Load(rank));
    }
    Image& badge = AddIcon(row, "Badge", "ui/badge", Place::Left({56, 0}, {84, 84}));
    badge.color = Theme::kWood;
    data.rank_tmp = AddLabel(badge.gameObject(), "Rank", "", Place::Fill(10), Theme::kBody.Sized(30));
    data.rank_tmp->style.wrap = false;
    data.rankImg = AddIcon(row, "RankIcon", "ranks/rank_1", Place::Left({148, 0}, {84, 84}));
    Label& name = AddLabel(row, "Name", "", Place::Fill({202, 12, 20, 58}), Theme::kInk.Sized(34).Left());
    // A player chose it: it shows as typed.
    name.style.richText = name.style.wrap = false;
    data.playerName_tmp = name;
    const Theme::Lettering count = Theme::kInk.Sized(26).Left();
    // The insets split the row's 610 in two: victories run from 202 to 390, defeats from 410 to
    // 590.
    data.victory_tmp = AddLabel(row, "Victories", "", Place::Fill({202, 64, 220, 12}), count);
    data.defeat_tmp = AddLabel(row, "Defeats", "", Place::Fill({410, 64, 20, 12}), count);
}

GameObject& AddPage(GameObject& body, LeaderboardName board) {
    GameObject& page = AddBox(body, "Page", Place::Fill({0, 132, 0, 0}));
    auto& panel = page.Add<FBleaderboard>();
    panel.leaderboardName = board;
    panel.prefabRankGO = {"Rank", BuildRow};
    GameObject& rows = AddScrollList(page, "Rows", Place::Fill(), 8);
    // The panel gives the list its height; the rows stand from its top.
    rows.Get<LayoutGroup>()->fitHeight = false;
    rows.Get<LayoutGroup>()->alignment = {0.5f, 1};
    panel.populateUnder = rows;
    Label& status = AddLabel(page, "Status", "", Place::Centre({0, -50}, {520, 160}), Theme::kInk.Sized(32));
    AddIcon(status.gameObject(), "Icon", "icons/podium", Place::Top({0, 120}, {200, 200}));
    panel.statusTxt = status;
    return page;
}

}  // namespace

void BoardsDialog::Open(LeaderboardName board) const {
    root->SetActive(true);
    for (LeaderboardName each : AllMembers<LeaderboardName>()) {
        // The value is used as an index, so the enum has to run from 0 without gaps and stay
        // within the two entries that AddBoardsDialog makes.
        const auto index = static_cast<std::size_t>(each);
        pages[index]->SetActive(each == board);
        tabs[index]->color = each == board ? kWhite : kTabAside;
    }
    // Runs on each Open, so pressing the tab already shown asks for its board again.
    pages[static_cast<std::size_t>(board)]->Get<FBleaderboard>()->GetLeaderboard();
}

BoardsDialog AddBoardsDialog(GameObject& screen) {
    const Dialog dialog = AddDialog(screen, "Boards", Localised("boards_id"), {720, 1140});
    dialog.AddCloseButton();
    BoardsDialog boards{dialog.root, std::vector<Ref<GameObject>>(2), std::vector<Ref<Image>>(2)};
    GameObject& row = AddRow(dialog.body, "Tabs", Place::Top({0, -40}, {624, 100}), 14);
    for (LeaderboardName board : {LeaderboardName::FullGroundLeaderboard, LeaderboardName::HalfGroundLeaderboard}) {
        const auto index = static_cast<std::size_t>(board);
        boards.pages[index] = &AddPage(dialog.body, board);
        boards.tabs[index] =
            AddButton(row, NameOf(board) + "Tab", Localised(TitleKey(board)), Place::Sized({305, 96}), Tone::blue)
                .Get<Image>();
    }
    // A second pass, because each handler copies `boards`: subscribed in the first loop, the first
    // tab's copy would lack the second board's page and tab.
    for (LeaderboardName board : AllMembers<LeaderboardName>()) {
        Button& tab = *boards.tabs[static_cast<std::size_t>(board)]->Get<Button>();
        tab.onClick.Subscribe(&tab, [boards, board] { boards.Open(board); });
    }
    dialog.root.SetActive(false);
    return boards;
}
