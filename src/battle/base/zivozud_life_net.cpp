/*
 * Polls once a frame for the end of the battle, on a base that itself ends it. GetOpponentLife
 * looks for the other base's fall and myDeathTrack, online, for this one's. Either finding sets
 * stopUpdate, so later frames do nothing, and goes on to halt the trees, show the result and hand
 * it to BattleResult.
 */
#include "battle/base/zivozud_life_net.h"

#include "battle/base/battle_result.h"
#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/watch_ennemy_base.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "multiplayer/setup/my_ground_player.h"
#include "platform/log.h"
#include "progression/results/victory.h"

void ZivozudLifeNet::StopGame() {
    AimAndShoot::SetAllEnabled(false);
}

void ZivozudLifeNet::SetStats(GameObject& panel) const {
    BattleResult::WriteStats(panel, myGroundPlayer ? myGroundPlayer->totalSent : 0);
}

void ZivozudLifeNet::Update() {
    if (!EndsTheBattle() || stopUpdate) return;
    GetOpponentLife();
    if (Online()) myDeathTrack();
}

void ZivozudLifeNet::GetOpponentLife() {
    // Despite its name, ennemyIsDead tells of the base that holds it: read on the opponent it
    // means victory, read on this base in myDeathTrack it means defeat.
    if (!opponentZivozud || !opponentZivozud->ennemyIsDead) return;
    stopUpdate = true;
    StopGame();
    Watch().CameraEnnemyPosition();
    FindByType<Victory>()->ShowVictory(FindByType<TutorialManager>() != nullptr);
    if (!Online()) return;
    if (WIN) SetStats(*WIN);
    BattleResult::NewAchievement();
    BattleResult::AddVictoryNet();
    BattleResult::AddToLeaderBoard();
    BattleResult::AddGoogleViewTracker();
    BattleResult::ReportVictory();
}

// The local player's base alone writes a defeat: the other's falls on this board too.
void ZivozudLifeNet::myDeathTrack() {
    if (!ennemyIsDead || ownerID != PlayerInfo::playerInfo->ownerId) return;
    Log::Info("ZivozudLife=> myDeathTrack my zivozud is dead");
    stopUpdate = true;
    BattleResult::AddDefeatNet();
    StopGame();
    if (LOST) SetStats(*LOST);
    ShowDefeatOnce();
    BattleResult::ReportDefeat();
}

// Offline the trees stop, and nothing more is watched, only when this base ends the battle.
void ZivozudLifeNet::StopAtFall() {
    // This override leaves stopUpdate alone online, because Update must still reach myDeathTrack
    // for the defeat to be recorded.
    if (Online()) return ZivozudLife::StopAtFall();
    if (!EndsTheBattle() || stopUpdate) return;
    StopGame();
    stopUpdate = true;
}
