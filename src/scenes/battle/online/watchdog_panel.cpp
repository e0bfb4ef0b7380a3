/*
 * Sets up the object that watches the link between the players, the screen it shows when that link
 * fails, and the player's own way out through a give-up dialog. NetRoom holds the labels, the
 * leave button and the curtain, and the curtain stays hidden until needed. Both ways out go
 * through OpenScene::ChangeScene, told apart by its flags. The result screens and the top bar must
 * be built first, as they are found by name.
 */
#include "scenes/battle/online/watchdog_panel.h"

#include "frontend/flow/open_scene.h"
#include "frontend/menus/menu_nav.h"
#include "multiplayer/watchdog/tree_re_spawn.h"
#include "opponent/bot_chat_noir.h"
#include "scenes/widgets/dialog.h"

namespace {

constexpr int kOverTheResults = 30;

// A flag under the top bar, and the question before the room is left as a defeat.
void AddGiveUp(BattleScene& battle) {
    const Dialog dialog = AddDialog(*battle.hud, "GiveUpDialog", Localised("giveUpTitle_id"), {620, 460});
    dialog.AddCloseButton();
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill(), 24);
    AddLabel(column, "Explain", Localised("giveUpExplain_id"), Place::Sized({520, 120}), Theme::kInk);
    Button& yes =
        AddButton(column, "ConfirmGiveUp", Localised("giveUp_id"), Place::Sized({360, Theme::kTouchSize}), Tone::red);
    auto& leaving = yes.gameObject().Add<OpenScene>();
    // Both flags are set here, while the link screen's button sets just the first: leaving there
    // does not count as giving up.
    leaving.useAsLeavingRoom = leaving.usedAsGiveUp = true;
    yes.onClick.Subscribe(&leaving, &OpenScene::ChangeScene);
    // Hidden once it is complete; the flag's MenuNav holds its root and opens it.
    dialog.root.SetActive(false);

    // Stands under the top right button: that one, centred at -62 and 92 high, ends at -108, and
    // this one begins at -116.
    Button& flag =
        AddIconButton(*battle.hud->FindBelow("TopBar"), "GiveUp", "icons/flag", Place::TopRight({-60, -160}, {88, 88}));
    flag.gameObject().Add<MenuNav>().panelToOpen = {dialog.root.RectOrNull()};
    flag.onClick.Subscribe(flag.gameObject().Get<MenuNav>().Get(), &MenuNav::OpenPanel);
}

}  // namespace

NetRoom& AddWatchdogPanel(BattleScene& battle) {
    GameObject& object = GameObject::Create(NetRoom::kObjectName);
    auto& watchdog = object.Add<NetRoom>();
    // On the same object as NetRoom, so the two live and go together.
    object.Add<TreeReSpawn>();
    watchdog.disconnectionTimer = 30;
    // Against the computer the battle needs no link, and nobody is kicked from it.
    watchdog.useReconnect = !BotChatNoir::Playing();
    // These are looked up once, by name, so a renamed screen must be renamed here too.
    watchdog.WIN = FindByName("VictoryScreen");
    watchdog.LOST = FindByName("DefeatScreen");
    watchdog.PanelInitializing = FindByName("PanelInitializing");

    GameObject& screen = MakeScreen("LinkScreen", kOverTheResults);
    // Under battle.ui like the other screens, with its own order to lie over the results.
    screen.SetParent(battle.ui);
    Image& curtain = AddPanel(screen, "PanelAttempt", Color{0.07f, 0.09f, 0.06f, 0.82f}, Place::Fill());
    GameObject& sheet =
        AddPanel(curtain.gameObject(), "Sheet", "ui/panel_wood", Place::Centre({}, {680, 460})).gameObject();
    AddIcon(sheet, "Icon", "icons/warning", Place::Top({0, -70}, {90, 90}));
    watchdog.playerName = AddLabel(sheet, "PlayerName", "", Place::Top({0, -150}, {600, 60}), Theme::kBody.Sized(40));
    watchdog.issueType = AddLabel(sheet, "IssueType", "", Place::Top({0, -240}, {600, 110}), Theme::kBody.Sized(30));
    watchdog.chronoTxtTMP = AddLabel(sheet, "Chrono", "", Place::Bottom({0, 70}, {200, 90}), Theme::kBody.Sized(60));
    Button& leave = AddButton(curtain.gameObject(), "LeaveBattle", Localised("backToLobby_id"),
                              Place::Centre({0, -340}, {420, Theme::kTouchSize}), Tone::red);
    auto& leaving = leave.gameObject().Add<OpenScene>();
    leaving.useAsLeavingRoom = true;
    leave.onClick.Subscribe(&leaving, &OpenScene::ChangeScene);
    watchdog.buttonLeave = leave.gameObject();
    watchdog.panelAttempt = curtain;
    // The curtain is switched off and not the screen, and panelAttempt points at it, so showing it
    // brings the sheet and the leave button along.
    curtain.gameObject().SetActive(false);
    AddGiveUp(battle);
    return watchdog;
}
