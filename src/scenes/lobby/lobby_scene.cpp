#include "scenes/lobby/lobby_scene.h"

#include "scenes/battle/pieces/computer_side.h"
#include "scenes/lobby/ad_offers.h"
#include "scenes/lobby/battle_buttons.h"
#include "scenes/lobby/daily_gift.h"
#include "scenes/lobby/profile_panel.h"
#include "scenes/lobby/result_panel.h"
#include "scenes/rewards/advertisements.h"
#include "scenes/start/glade.h"
#include "scenes/widgets/links.h"
#include "scenes/widgets/sound.h"

void BuildLobbyScene() {
    MakeCamera();
    MakeSound({"lobby"});
    GameObject& screen = MakeScreen("LobbyScreen");
    AddGlade(screen);
    GameObject& links = AddBox(screen, "Links", Place::Bottom({0, 260}, {720, 400}));
    links.Add<GridLayoutGroup>(2).spacing = {12, 8};
    AddLinkButtons(links, {300, Theme::kTouchSize});
    AddOnlineComputer();
    AddAdvertisements();
    AddDailyGift(screen);
    AddCurrencyAds(screen);
    AddHeartAd(screen);
    AddSuperAd(screen);
    AddBattleButtons(screen);
    AddProfilePanel(screen);
    AddResultPanel(screen);
}
