/*
 * Builds the lobby's top bar and the profile dialog behind its badge. One `PlayerLoader` on the
 * bar is given the labels and images of both, so the same component serves the currencies outside
 * and the counts inside. It is added before them, because each builder stores its widgets in it.
 */
#include "scenes/lobby/profile_panel.h"

#include "frontend/menus/menu_nav.h"
#include "frontend/menus/ratio_adapter.h"
#include "frontend/menus/ui_controller.h"
#include "profile/account/player_google_id_auth.h"
#include "profile/player_loader.h"
#include "scenes/lobby/boards_dialog.h"
#include "scenes/lobby/hearts_well.h"
#include "scenes/widgets/dialog.h"

namespace {

// Used for the bar and again for the profile, each label with an auth component of its own.
// Without wrapping, a long name stays on one line.
void AddPlayerName(GameObject& parent, const Place& place, Theme::Lettering lettering) {
    Label& name = AddLabel(parent, "PlayerName", "", place, lettering);
    name.style.wrap = false;
    name.gameObject().Add<PlayerGoogleIDAuth>().UserNameField = name;
}

Label& AddCurrency(GameObject& row, const std::string& name, const std::string& icon, float width) {
    GameObject& well = AddPanel(row, name + "Well", "ui/panel_inset", Place::Sized({width, 60})).gameObject();
    AddIcon(well, "Icon", icon, Place::Left({24, 2}, {68, 68}));
    Label& amount = AddLabel(well, name, "", Place::Fill({60, 4, 16, 4}));
    amount.style.wrap = false;
    return amount;
}

// `name` must have a text key to match: "defeats" makes the row "defeatsRow", the value "defeats"
// and the caption "defeats_id".
Label& AddCount(GameObject& column, const std::string& name, const std::string& icon) {
    GameObject& row = AddPanel(column, name + "Row", "ui/row", Place::Sized({590, 80})).gameObject();
    AddIcon(row, "Icon", icon, Place::Left({48, 2}, {56, 56}));
    AddLabel(row, "Caption", Localised(name + "_id"), Place::Fill({92, 8, 130, 12}), Theme::kInk.Sized(28).Left());
    return AddLabel(row, name, "", Place::Right({-74, 2}, {100, 50}), Theme::kInk.Sized(34).Right());
}

void AddServiceButtons(GameObject& screen, GameObject& column) {
    // Hangs on the screen, not in the profile's column, so that the column does not lay it out and
    // closing the profile does not hide it.
    const BoardsDialog boards = AddBoardsDialog(screen);
    // `boards` is a local, so the handler keeps a copy; a reference would dangle once this
    // function returns.
    AddButton(column, "ShowBoards", Localised("boards_id"), Place::Sized({590, 96}))
        .onClick.Subscribe(&column, [boards] { boards.Open(LeaderboardName::FullGroundLeaderboard); });
    GameObject& row = AddRow(column, "Services", Place::Sized({590, 108}), 10);
    // Both buttons below share this controller, which lives on their row. Two widths of 290 and
    // the spacing of 10 fill the row's 590 exactly.
    auto& controller = row.Add<UIController>();
    AddButton(row, "ShowAchievements", Localised("achievements_id"), Place::Sized({290, 96}), Tone::gold)
        .onClick.Subscribe(&controller, &UIController::ShowAchievement);
    AddButton(row, "ShowScores", Localised("ranking_id"), Place::Sized({290, 96}), Tone::blue)
        .onClick.Subscribe(&controller, &UIController::ShowLeaderboard);
}

GameObject& AddProfileDialog(GameObject& screen, PlayerLoader& loader) {
    const Dialog dialog = AddDialog(screen, "Profile", Localised("profile_id"), {700, 960});
    dialog.AddCloseButton();
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill(), 8);
    AddPlayerName(column, Place::Sized({560, 96}), Theme::kInk.Sized(46).In(Theme::kOutline));
    // The first pair of counts and the "Half" pair use the same icons, so only the captions tell
    // them apart; each label must go to the loader field of its own kind.
    loader.victoryTxt = AddCount(column, "victories", "icons/swords");
    loader.defeatTxt = AddCount(column, "defeats", "icons/shield_broken");
    loader.victoryHalfTxt = AddCount(column, "victoriesHalf", "icons/swords");
    loader.defeatHalfTxt = AddCount(column, "defeatsHalf", "icons/shield_broken");
    loader.treeQtyTxt = AddCount(column, "treesInStock", "icons/tree");
    AddServiceButtons(screen, column);
    loader.gameVersion = AddLabel(column, "GameVersion", "", Place::Sized({300, 36}), Theme::kInk.Sized(22));
    dialog.root.SetActive(false);
    return dialog.root;
}

// The badge is built with the fifth rank's picture, and the loader is handed the other four along
// with the image itself. The whole badge becomes the button.
Button& AddBadge(GameObject& bar, PlayerLoader& loader) {
    Image& badge = AddPanel(bar, "OpenProfile", "ranks/rank_5", Place::Left({84, 0}, {124, 124}));
    loader.playerIcon = badge;
    loader.lvl1Sprite = Sprite::Load("ranks/rank_1");
    loader.lvl2Sprite = Sprite::Load("ranks/rank_2");
    loader.lvl3Sprite = Sprite::Load("ranks/rank_3");
    loader.lvl4Sprite = Sprite::Load("ranks/rank_4");
    Image& seal = AddIcon(badge.gameObject(), "Seal", "ui/badge", Place::Centre({44, -42}, {50, 50}));
    seal.color = Theme::kLeaf;
    loader.playerLvlTxt = AddLabel(seal.gameObject(), "PlayerLevel", "", Place::Fill(), Theme::kBody.Sized(28));
    return MakeButton(badge.gameObject());
}

}  // namespace

void AddProfilePanel(GameObject& screen) {
    GameObject& bar = AddBox(screen, "TopBar", Place::AlongTop(170));
    // Negative insets push the board past the bar: 30 at either side, 40 above and 14 below.
    AddPanel(bar, "Board", "ui/panel_wood", Place::Fill({-30, -40, -30, -14}));
    auto& loader = bar.Add<PlayerLoader>();
    // Places hold centres: the badge ends at 84 + 62 = 146, the name begins at 370 - 200 = 170 and
    // the currencies at 169, so both lines start just right of the badge.
    AddPlayerName(bar, Place::TopLeft({370, -42}, {400, 50}), Theme::kBody.Sized(36).Left());
    GameObject& currencies = AddRow(bar, "Currencies", Place::TopLeft({474, -112}, {610, 60}), 24);
    // The wells and their two gaps take 220 + 165 + 165 + 48 = 598 of the row's 610, so a wider
    // well needs a wider row.
    loader.soulQtyTxt = AddCurrency(currencies, "Souls", "icons/soul", 220);
    loader.seedQtyTxt = AddCurrency(currencies, "Seeds", "icons/seed", 165);
    loader.waterQtyTxt = AddCurrency(currencies, "Drops", "icons/water", 165);

    AddHeartsWell(bar);
    Button& badge = AddBadge(bar, loader);
    auto& navigation = badge.gameObject().Add<MenuNav>();
    // Only opening is set up here; the dialog has its own close button. The dialog is built at
    // this point, when the loader is already there to take its labels.
    navigation.panelToOpen = {AddProfileDialog(screen, loader).RectOrNull()};
    badge.onClick.Subscribe(&navigation, &MenuNav::OpenPanel);

    // On a tall screen the board reaches up under whatever the phone has at its top.
    auto& adapter = bar.Add<RatioAdapter>();
    adapter.topPanel = bar.RectOrNull();
    adapter.Add = true;
    adapter.PosYtoAdd = 50;
}
