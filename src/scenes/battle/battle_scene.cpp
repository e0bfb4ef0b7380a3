/*
 * Assembles a battle from a BattleSetup: layers, camera, sound and land first, then the two
 * grounds, then the screen around them. BuildBattle fills one BattleScene step by step, and the
 * later steps read refs that earlier ones set. The PlayerInfo it makes links the grounds
 * crosswise, so that the controls find both sides through one object.
 */
#include "scenes/battle/battle_scene.h"

#include "battle/grid/path_shower.h"
#include "battle/layers.h"
#include "battle/wardens/spawn_master.h"
#include "profile/account/authentificate.h"
#include "scenes/balance/card_set.h"
#include "scenes/battle/interface/card_bar.h"
#include "scenes/battle/interface/result_screens.h"
#include "scenes/battle/interface/spell_cards.h"
#include "scenes/battle/interface/top_bar.h"
#include "scenes/battle/interface/tree_panels.h"
#include "scenes/widgets/basics.h"
#include "scenes/widgets/sound.h"
#include "services/war_achievement.h"

namespace {

// Only weapons and bases meet wardens, and only footprints meet cells and grown trees.
void SetUpLayers() {
    Physics::NameLayer(Layer::kObstacle, "Obstacle");
    Physics::NameLayer(Layer::kEnnemy1, "Ennemy1");
    Physics::NameLayer(Layer::kEnnemy2, "Ennemy2");
    Physics::NameLayer(Layer::kGridBox, "GridBox");
    // Every layer except the two given. As the mask to ignore, it leaves those two as the sole
    // contacts, so weapons and bases also ignore each other and themselves.
    const auto allBut = [](int one, int other) { return LayerMask{~(LayerMask::Of(one) | LayerMask::Of(other)).bits}; };
    Physics::IgnoreContacts(LayerMask::Of(Layer::kWeapon) | LayerMask::Of(Layer::kBase),
                            allBut(Layer::kEnnemy1, Layer::kEnnemy2));
    Physics::IgnoreContacts(LayerMask::Of(Layer::kFootprint), allBut(Layer::kGridBox, Layer::kObstacle));
}

// Both halves share the screen, so they are seen from a little farther off.
void AimCamera(Camera& camera, GroundType type) {
    if (type != GroundType::half) return;
    camera.orthographicSize = 6.1f;
    camera.gameObject().SetPosition({0, -0.1f});
}

// Needs both grounds built: the PathShower it looks up is the one on the path probe below the
// local ground. The warden starts are crossed, since a side's wardens walk the other side's
// ground, so mine begin at their entry. The signed-in name goes to the base's label and to myName
// at once.
PlayerInfo& MakePlayerInfo(const BattleScene& battle) {
    auto& info = GameObject::Create("PlayerInfo").Add<PlayerInfo>();
    info.groundType = battle.setup.groundType;
    info.ownerId = battle.setup.ownerId;
    info.myName = battle.mine.base->Tmp_PlayerName->text = Authentificate::authentificate->UserName;
    info.myGroundParent = battle.mine.root;
    info.myZivozudLife = battle.mine.base;
    info.myWardenStart = battle.theirs.entry;
    info.mySpawnFile = battle.mine.wardens;
    info.myPathShower = battle.mine.root->GetInChildren<PathShower>();
    info.myOpponentGroundParent = battle.theirs.root;
    info.myOpponentZivozudLife = battle.theirs.base;
    info.myOpponentWardenStart = battle.mine.entry;
    info.myOpponentSpawnFile = battle.theirs.wardens;
    info.myOpponentTreeFile = battle.theirs.trees;
    return info;
}

// Stores the addresses of CardSet's cards, not copies, so the set must outlive the queues and keep
// its elements in place.
void MakeSendQueues() {
    auto& queues = GameObject::Create("SpawnMaster").Add<SpawnMaster>();
    for (const auto& [code, card] : CardSet::Get().wardens) queues.wardenDatasArray.push_back(&card);
}

// The battle's counters. What the player sends, grows and upgrades they count only in the battles that the room's
// events play, which give them to the controls.
void AddWarAchievement(const BattleScene& battle) {
    GameObject::Create("WarAchievement").Add<WarAchievement>().zivozudLife = battle.mine.base;
}

}  // namespace

BattleScene BuildBattle(const BattleSetup& setup) {
    SetUpLayers();
    AimCamera(MakeCamera(), setup.groundType);
    MakeSound({"battle", "battle_march"});
    MakeLandscape(setup.groundType);

    // The braces build the local ground before the other. The refs that are not listed stay empty
    // until the steps below set them, so a step that reads one must come after the step that fills
    // it.
    BattleScene battle{setup, MakeGround(setup.groundType, Seat::mine, setup.ownerId, setup.lives),
                       MakeGround(setup.groundType, Seat::theirs, OpponentOf(setup.ownerId), setup.opponentLives)};
    battle.info = MakePlayerInfo(battle);
    MakeSendQueues();

    battle.ui = GameObject::Create("UIPlayer");
    battle.ui->SetTag(Tag::kUIPlayer);
    battle.hud = MakeScreen("Hud");
    battle.hud->SetParent(battle.ui);
    AddMessages(battle);
    AddTreePanels(battle);
    AddTopBar(battle);
    AddCardBar(battle);
    // AddCardPanel works on battle.cardBar, so a further panel can be added only after AddCardBar.
    if (setup.spellPanel) AddSpellCards(battle);
    AddResultScreens(battle);
    AddWarAchievement(battle);
    return battle;
}
