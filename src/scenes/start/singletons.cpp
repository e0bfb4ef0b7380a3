/*
 * Creates one named object for each long-lived part of the game and sets up those that need
 * starting values. The profile is filled from the card set and the account from a settings file.
 * The account also keeps the sign-in chooser, so that panel has to be built before this runs.
 */
#include "scenes/start/singletons.h"

#include "multiplayer/multiplayer_settings.h"
#include "platform/json_asset.h"
#include "profile/account/authentificate.h"
#include "profile/levels/connect_config.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/levels/warden_data_evolve.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "profile/virtual_time_stamp.h"
#include "scenes/balance/card_set.h"
#include "scenes/balance/growth_table.h"
#include "services/analytics/senders.h"
#include "services/game_services.h"
#include "services/mobile_notification.h"

namespace {

// The profile is given the addresses of the card set's own entries, so these must stay in place
// for as long as it uses them. Both loops bind by reference, since the address of a loop copy
// would be dead after its turn.
void MakeProfile() {
    auto& profile = GameObject::Create("PlayerDATA").Add<PlayerDATA>();
    for (const auto& [code, tree] : CardSet::Get().trees) {
        // A tree without a dTtype is left out of the profile's list; wardens are taken without
        // such a test.
        if (tree.dTtype) profile.allDTDatas.push_back(&tree);
    }
    for (const auto& [code, warden] : CardSet::Get().wardens) profile.allWardenData.push_back(&warden);
}

void MakeAccount(GameObject& signInChooser) {
    auto& account = GameObject::Create("Authentificate").Add<Authentificate>();
    // The tag lets other code find the account without knowing its object's name.
    account.gameObject().SetTag(Authentificate::kTag);
    account.choosPanelAuth = signInChooser;
    const JsonAsset settings = JsonAsset::Load("sign_in.json");
    account.testMode = settings.At("testMode").Flag();
    account.forceID = settings.At("forceID").Flag();
    account.forcedUserId = settings.At("forcedUserId").String();
}

}  // namespace

void MakeSingletons(GameObject& signInChooser) {
    GameObject::Create("PlayerPrefSave").Add<PlayerPrefSave>();
    GameObject::Create("VirtualTimeStamp").Add<VirtualTimeStamp>();
    GameObject::Create("DTdatasEvolution").Add<DTdatasEvolution>();
    auto& wardenLevels = GameObject::Create("WardenDataEvolve").Add<WardenDataEvolve>();
    // The growth table writes its bonuses into the component just made, so this has to follow its
    // creation.
    GrowthTable::Get().GiveBonuses(wardenLevels);
    GameObject::Create("ConnectConfig").Add<ConnectConfig>();
    GameObject::Create("GameServices").Add<GameServices>();
    GameObject::Create("GameUtilization").Add<Vorlanth::Analytics::GameUtilization>();
    GameObject::Create("OnBoarding").Add<Vorlanth::Analytics::OnBoarding>();
    GameObject::Create("MobileNotification").Add<MobileNotification>().basicNotification = 1.5f;
    // The name comes from the class's own constant, so that a search by that constant finds this
    // object.
    auto& online = GameObject::Create(MultiplayerSettings::kObjectName).Add<MultiplayerSettings>();
    online.multiLobby = "Lobby";
    online.waitingScene = "Waiting";
    MakeProfile();
    MakeAccount(signInChooser);
}
