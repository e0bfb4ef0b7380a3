/*
 * Keeps the lives of one player's base and carries the battle from a warden's hit to the victory
 * or defeat screen. Offline a hit takes a life directly; online the base's owner announces the
 * loss to the boards, and the master client announces which base has fallen. Both ways meet in
 * LoseLifeTo and Fall, which set the shared battleEnded flag. Update then notices a fallen base
 * and writes the result once, guarded by stopUpdate. Restore takes the base back to full lives for
 * another battle.
 */
#include "battle/base/zivozud_life.h"

#include <cmath>

#include "battle/base/battle_result.h"
#include "battle/layers.h"
#include "battle/panels/ui_close.h"
#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/wardens/life_system.h"
#include "battle/watch_ennemy_base.h"
#include "frontend/audio/master_source.h"
#include "frontend/audio/play_music.h"
#include "frontend/text/system_info_txt.h"
#include "frontend/text/text_localiser_ui.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/events/net_content.h"
#include "multiplayer/setup/my_ground_player.h"
#include "opponent/bot_chat_noir.h"
#include "platform/log.h"
#include "progression/results/defeat.h"
#include "progression/results/victory.h"

namespace {

constexpr float kHurtSeconds = 0.5f;
constexpr float kAlarmPauseSeconds = 5;
constexpr float kEndMoveSeconds = 3;
constexpr float kEndCameraSize = 13;
constexpr float kAfterDeathSeconds = 2;
// Start registers handlers under these names and the senders use them too, so both boards must
// agree on them.
constexpr auto kLostLifeCall = "RPC_ReduceHealthBar";
constexpr auto kFallCall = "RPC_BaseHasFallen";

}  // namespace

WatchEnnemyBase& ZivozudLife::Watch() {
    return *PlayerInfo::Ui(WatchEnnemyBase::kObjectName).Get<WatchEnnemyBase>();
}

bool ZivozudLife::Online() const {
    return MultiSpawn::Drives(multiSpawn);
}

void ZivozudLife::Start() {
    // An opponent that is already set is kept.
    if (!opponentZivozud) opponentZivozud = PlayerInfo::playerInfo->myOpponentZivozudLife;
    audioSource = AddAudioSource(gameObject());
    SetLives(Health);
    theNetView = Get<NetView>();
    // Without a link or a net view no handlers are registered, and the base works by direct calls.
    if (!multiSpawn || !multiSpawn->link || !theNetView) return;
    multiSpawn->link->OnRpc(*theNetView, kLostLifeCall, this,
                            [this](const NetValues& arguments, const Rooms::Player& sender) {
                                // Arguments that do not read as one float are dropped.
                                if (const auto lives = ReadContent<float>(arguments))
                                    RPC_ReduceHealthBar(std::get<0>(*lives), sender.actorNumber);
                            });
    multiSpawn->link->OnRpc(*theNetView, kFallCall, this,
                            [this](const NetValues& arguments, const Rooms::Player& sender) {
                                const auto lives = ReadContent<float>(arguments);
                                // Only the master's word is taken, because it alone decides which
                                // base fell.
                                if (lives && sender.actorNumber == multiSpawn->link->MasterActor())
                                    RPC_BaseHasFallen(std::get<0>(*lives));
                            });
}

// Lives stop at zero, and the bar shows their share of Health: 12 of 20 fills it to 0.6.
void ZivozudLife::SetLives(float lives) {
    ennemyCurrentHealth = std::max(lives, 0.f);
    healthBar->fillAmount = ennemyCurrentHealth / Health;
    livesText->text = Text(ennemyCurrentHealth, '/', Health);
}

void ZivozudLife::Restore() {
    // Routines stop first, since a camera move or fade still running would overwrite what is
    // restored here.
    StopAllRoutines();
    SetLives(Health);
    ennemyIsDead = stopUpdate = defeatShown_ = false;
    objectToDestroy->Play(0, "Idle", true);
    canvasHealthBar->SetActive(true);
    // The exchange empties the list as it is taken, so a second Restore does not switch these
    // controls on again.
    for (const Ref<GameObject>& control : std::exchange(hiddenAtFall_, {})) {
        if (control) control->SetActive(true);
    }
    // Zero means that no size was saved, and then the camera is left as it is.
    if (cameraSizeBeforeFall_ > 0) Camera::Main()->orthographicSize = std::exchange(cameraSizeBeforeFall_, 0.f);
}

// Offline the warden is removed and a life goes at once. Online only the board of the base's owner
// judges the hit, so that one warden is not counted on both boards.
void ZivozudLife::OnTriggerEnter(Collider& other) {
    if (other.gameObject().Layer() != Layer::OfWardens(OpponentOf(ownerID))) return;
    LifeSystem& warden = *other.gameObject().GetInChildren<LifeSystem>();
    if (!Online()) {
        warden.Remove();
        return ReduceHealthBar();
    }
    // The other board's copy of the warden waits for this owner's word, and after the end nobody counts.
    if (ownerID != PlayerInfo::playerInfo->ownerId || warden.ennemyIsDead || PlayerInfo::playerInfo->battleEnded)
        return;
    // Marked before anything is sent, so another trigger by the same warden fails the test above
    // and costs no second life.
    warden.ennemyIsDead = true;
    multiSpawn->RE_KillIt(warden.spawnPrefabStruc->wardenUniqueID);
    TellLostLife();
}

void ZivozudLife::TellLostLife() {
    // With no view to send through, the handler is called directly, with the owner as sender so
    // that it passes the handler's check.
    if (!theNetView) return RPC_ReduceHealthBar(ennemyCurrentHealth, ownerID);
    multiSpawn->link->Rpc(*theNetView, kLostLifeCall, Rooms::Receivers::all, true, {ennemyCurrentHealth});
}

// The owner sends its lives from before the hit and each board takes one off: 5 sent gives 4 on
// both. Calls from anyone but the owner are ignored, as are values that are not finite, which
// clamp would not keep in range.
void ZivozudLife::RPC_ReduceHealthBar(float ennemyCurrentHealth_i, int senderActor) {
    if (senderActor != ownerID || !std::isfinite(ennemyCurrentHealth_i) || ennemyIsDead) return;
    LoseLifeTo(std::clamp(ennemyCurrentHealth_i - 1, 0.f, Health));
}

void ZivozudLife::ReduceHealthBar() {
    LoseLifeTo(ennemyCurrentHealth - 1);
}

void ZivozudLife::LoseLifeTo(float lives) {
    // Once either base has fallen, neither loses more lives.
    if (PlayerInfo::playerInfo->battleEnded) return;
    SetLives(lives);
    if (ennemyCurrentHealth <= 0) return Falls();
    objectToDestroy->Play(0, "Hurt", false);
    objectToDestroy->Queue(0, "Idle", true);
    // The warning text, red flash and voice are for the local player's own base.
    if (ownerID == PlayerInfo::playerInfo->ownerId) FeelTheLoss();
}

void ZivozudLife::FeelTheLoss() {
    FindByTag(Tag::kUIPlayer)
        ->GetInChildren<SystemInfoTxt>()
        ->UpdateText(TextLocaliserUI::TranslateDynamically("lostLife_id"));
    StartRoutine(FadeText());
    if (canPlaySound) audioSource->PlayOneShot(weAreUnderAttackVoice);
    StartRoutine(WaitTime());
}

// Over half a second the overlay fades out while the base goes from red back to its own colour; at
// 0.25 seconds both are halfway.
Routine ZivozudLife::FadeText() {
    for (Span flash(kHurtSeconds); flash.Advance();) {
        hurt->gameObject().SetActive(true);
        hurt->color.a = 1 - flash.Fraction();
        objectToDestroy->color = Lerp(Color{1, 0, 0}, kWhite, flash.Fraction());
        co_await NextFrame();
    }
    hurt->gameObject().SetActive(false);
}

// Mutes the alarm voice for five seconds, so that a run of hits does not repeat it each time.
Routine ZivozudLife::WaitTime() {
    canPlaySound = false;
    co_await Seconds(kAlarmPauseSeconds);
    canPlaySound = true;
}

// Online both bases may run out within the time a message takes, each on its owner's board: the master's board
// saw one of them first, and its word decides which base has fallen, on both boards.
void ZivozudLife::Falls() {
    if (!Online() || !theNetView) return Fall();
    // The other board leaves its base at zero lives but not yet dead, and waits for the master's
    // call.
    if (!multiSpawn->link->IsMasterClient()) return;
    const ZivozudLife* other = OtherBase();
    const float winnerLives = other ? other->ennemyCurrentHealth : 0;
    multiSpawn->link->Rpc(*theNetView, kFallCall, Rooms::Receivers::all, true, {winnerLives});
}

// With the lives of the other base as the master last knew them, so that both boards end alike.
void ZivozudLife::RPC_BaseHasFallen(float winnerLives) {
    // The first announcement wins. If both bases ran out, the second call finds the battle ended
    // and changes nothing.
    if (ennemyIsDead || PlayerInfo::playerInfo->battleEnded || !std::isfinite(winnerLives)) return;
    SetLives(0);
    // The standing base shows at least one life: if the master had it at 0 as well, it is set to 1
    // on both boards.
    if (ZivozudLife* other = OtherBase(); other && !other->ennemyIsDead)
        other->SetLives(std::clamp(winnerLives, 1.f, other->Health));
    Fall();
}

// Gives whichever of the two bases in PlayerInfo is not this one, or null if that one is not set.
ZivozudLife* ZivozudLife::OtherBase() const {
    const PlayerInfo& info = *PlayerInfo::playerInfo;
    return info.myZivozudLife.Get() == this ? info.myOpponentZivozudLife.Get() : info.myZivozudLife.Get();
}

void ZivozudLife::Fall() {
    // The other base's Update watches ennemyIsDead, while battleEnded stops further hits on both.
    ennemyIsDead = PlayerInfo::playerInfo->battleEnded = true;
    StopAtFall();
    UIclose::CloseTreePanel();
    if (EndsTheBattle()) StartRoutine(Lose());
    // Online the winner's board shows the other's base die at the end of its camera move.
    if (Online() && !EndsTheBattle()) return;
    objectToDestroy->Play(0, "Die", false);
    audioSource->PlayOneShot(deathClip);
}

// The music and the defeat panel wait until the camera move is over.
Routine ZivozudLife::Lose() {
    Watch().CameraPlayerPosition();
    co_await WaitCameraMove(Watch().cameraPlayerPosition);
    PlayMusic& music = *FindByType<PlayMusic>();
    music.StopMusic();
    music.musicToPlay.front() = musicLoose;
    music.PlayThisMusic();
    ShowDefeatOnce();
}

// Hides the health bar and the battle controls, then moves the camera for three seconds. It starts
// at `from` and shifts vertically by offsetCam while the view size goes to 13.
Routine ZivozudLife::WaitCameraMove(Vec2 from) {
    canvasHealthBar->SetActive(false);
    for (const char* name : {"BarrackButton", "-CreepList-", "LabButton", "-TowerList-"}) {
        if (GameObject* control = FindByName(name)) {
            control->SetActive(false);
            // Remembered so that Restore can show just those controls that were found here.
            hiddenAtFall_.push_back(control);
        }
    }
    Log::Info("Zivozud life Called");
    const Ref<Camera> camera = Camera::Main();
    // The size is saved for Restore before the move changes it.
    const float size = cameraSizeBeforeFall_ = camera->orthographicSize;
    for (Span move(kEndMoveSeconds); move.Advance();) {
        camera->gameObject().SetPosition(from + Vec2{0, offsetCam * move.Fraction()});
        camera->orthographicSize = Lerp(size, kEndCameraSize, move.Fraction());
        co_await NextFrame();
    }
}

Routine ZivozudLife::WaitDeath(Skeleton& fallen) {
    fallen.Play(0, "Die", false);
    audioSource->PlayOneShot(deathClip);
    // Waits for the animation and two seconds more: a clip of 1.5 seconds gives 3.5.
    co_await Seconds(fallen.Duration("Die") + kAfterDeathSeconds);
}

void ZivozudLife::StopAtFall() {
    AimAndShoot::SetAllEnabled(false);
}

// Checks each frame whether either base has died, until one of the two methods sets stopUpdate.
void ZivozudLife::Update() {
    if (!EndsTheBattle() || stopUpdate) return;
    GetOpponentLife();
    myDeathTrack();
}

void ZivozudLife::GetOpponentLife() {
    if (!opponentZivozud || !opponentZivozud->ennemyIsDead) return;
    // Set before the victory is handled, or the next frame would write it again.
    stopUpdate = true;
    if (Online()) return StartRoutine(WinOnline());
    Watch().CameraEnnemyPosition();
    FindByType<Victory>()->ShowVictory(FindByType<TutorialManager>() != nullptr);
    WriteVictory();
}

// The winner watches the other base fall, as the loser watches its own, and learns what the battle was before it is
// written.
Routine ZivozudLife::WinOnline() {
    Watch().CameraEnnemyPosition();
    offsetCam = -offsetCam;
    co_await WaitCameraMove(Watch().cameraEnnemyPosition);
    // Plays the death that Fall left out on the winner's board.
    co_await WaitDeath(*opponentZivozud->objectToDestroy);
    // The panel gets its figures before the victory is shown; without a ground player the number
    // sent is 0.
    if (WIN) BattleResult::WriteStats(*WIN, myGroundPlayer ? myGroundPlayer->totalSent : 0);
    WriteVictory();
    FindByType<Victory>()->ShowVictory(false);
}

void ZivozudLife::WriteVictory() {
    // Comes first because AddToLeaderBoard posts the victory count that this raises.
    BattleResult::AddVictory();
    if (FindByType<TutorialManager>()) return;
    // A battle of the lobby's, against a person or the computer, counts for the quests, the score and the analytics.
    BattleResult::NewAchievement();
    BattleResult::AddToLeaderBoard();
    BattleResult::AddGoogleViewTracker();
    BattleResult::ReportVictory();
}

// Online the loser's own board writes the defeat, as a battle against the computer outside the story does.
void ZivozudLife::myDeathTrack() {
    if (!ennemyIsDead || this != PlayerInfo::playerInfo->myZivozudLife.Get()) return;
    // A defeat in the story is not written here; there the panel comes from Lose alone.
    const bool counted = Online() || (BotChatNoir::Playing() && !BotChatNoir::botChatNoir->aIsolo);
    if (!counted) return;
    Log::Info("ZivozudLife=> myDeathTrack my zivozud is dead");
    stopUpdate = true;
    BattleResult::AddDefeat();
    // Here the panel appears without waiting for Lose, whose later call then does nothing.
    ShowDefeatOnce();
    BattleResult::ReportDefeat();
}

void ZivozudLife::ShowDefeatOnce() {
    // The exchange returns the old value, so the first call shows the panel and later ones do not,
    // until Restore clears the flag.
    if (!std::exchange(defeatShown_, true)) FindByType<Defeat>()->ShowDefeat(true);
}
