/*
 * Assembles the lobby by calling one builder per part on a shared screen. The order matters where
 * a builder looks up what an earlier one made: shortcuts, for example, can be wired only once the
 * bar exists.
 */
#include "scenes/lobby/lobby_scene.h"

#include "progression/growth/evolve_mother.h"
#include "scenes/battle/pieces/computer_side.h"
#include "scenes/lobby/ad_offers.h"
#include "scenes/lobby/battle_buttons.h"
#include "scenes/lobby/bottom_bar.h"
#include "scenes/lobby/community.h"
#include "scenes/lobby/daily_gift.h"
#include "scenes/lobby/lobby_guides.h"
#include "scenes/lobby/mother_tree.h"
#include "scenes/lobby/nest.h"
#include "scenes/lobby/options_dialog.h"
#include "scenes/lobby/profile_panel.h"
#include "scenes/lobby/quest_panel.h"
#include "scenes/lobby/result_panel.h"
#include "scenes/lobby/shop_panel.h"
#include "scenes/rewards/advertisements.h"
#include "scenes/start/glade.h"
#include "scenes/widgets/basics.h"
#include "scenes/widgets/sound.h"

void BuildLobbyScene() {
    MakeCamera();
    MakeSound({"lobby"});
    GameObject& screen = MakeScreen("LobbyScreen");
    AddGlade(screen);
    // She opens her growth.
    AddMotherTree(screen).onClick.Subscribe(&screen, [] { OpenMotherTreePanel(); });
    AddOnlineComputer();
    AddAdvertisements();
    AddDailyGift(screen);
    AddCurrencyAds(screen);
    AddHeartAd(screen);
    AddSuperAd(screen);
    GameObject& bar = AddBottomBar(screen);
    AddBattleButtons(screen);
    AddProfilePanel(screen);
    OpenWithShortcut(bar, "Options", AddOptionsDialog(screen));
    AddQuestPanel(screen, bar);
    OpenWithShortcut(bar, "Shop", AddShopPanel(screen));
    // Kept in a name, since both the bar's shortcut and the first-seed guide need the nest.
    GameObject& nest = AddNest(screen);
    OpenWithShortcut(bar, "Nest", nest);
    AddLobbyTutorial(screen);
    // Comes after the bar, the battle buttons and the nest: it throws if a step's button is
    // missing, and leaves out a locked button that it cannot find.
    AddFirstSeedGuide(screen, bar, nest);
    AddRatingPrompt(screen);
    AddCommunityNews(screen);
    AddResultPanel(screen);
}
