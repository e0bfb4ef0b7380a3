/*
 * Carries out one tutorial action, chosen by flags, along with the battle-wide operations it
 * needs. WaitStart() idles until startAction is set, for instance by Lvl1::ActionWait(), then
 * Body() goes through the flags: immediate ones act and call Done(), the others hand a condition
 * to Wait(), which has it polled once a frame. Update() handles the steps that end on a closed
 * panel or a chosen tree. Lvl1 polls actionIsLaunched to end its step, and calls EndWaits() as it
 * moves on; waits still open are then dropped, and Release() undoes what they had locked or shown.
 */
#include "frontend/tutorial/trigger_action.h"

#include <algorithm>

#include "battle/base/zivozud_life.h"
#include "battle/building/choose_tower.h"
#include "battle/building/open_tower_list.h"
#include "battle/building/ui_confirm.h"
#include "battle/grid/grid_vorl.h"
#include "battle/panels/ui_close.h"
#include "battle/panels/ui_trash.h"
#include "battle/panels/ui_upgrade.h"
#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/spells/spell_cast.h"
#include "battle/time_elapsed.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/life_system.h"
#include "battle/wardens/spawn.h"
#include "battle/wardens/spawn_master.h"
#include "battle/watch_ennemy_base.h"
#include "battle/waves/wave_management.h"
#include "frontend/audio/play_music.h"
#include "frontend/tutorial/demonstrations.h"
#include "frontend/tutorial/focus_mask.h"
#include "frontend/tutorial/lvl1.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "opponent/bot_chat_noir.h"
#include "opponent/bot_sparthen.h"
#include "platform/log.h"
#include "platform/pathfinding.h"
#include "platform/ui.h"
#include "progression/results/defeat.h"
#include "progression/results/victory.h"
#include "progression/rewards/give_reward.h"
#include "progression/story/story_unlocker.h"

namespace {

constexpr auto kFreeSpirit = "FreeSpirit";

void RestoreBases() {
    for (const Ref<ZivozudLife>& base : FindAllByType<ZivozudLife>()) base->Restore();
}

// The walkers, but not the probes that judge the paths.
void Walk(bool moving, bool freeSpiritsToo) {
    // When freeSpiritsToo is false the free spirits keep the movement they had; probes are left
    // alone in either case.
    for (const Ref<PathAgent>& agent : FindAllByType<PathAgent>()) {
        if (agent->probe) continue;
        if (freeSpiritsToo || agent->gameObject().Tag() != kFreeSpirit) agent->canMove = moving;
    }
}

void Shooting(bool allowed) {
    for (const Ref<AimAndShoot>& tree : FindAllByType<AimAndShoot>(Among::all)) tree->shootAllowed = allowed;
}

template <class T>
T* InScene() {
    return FindByType<T>().Get();
}

// Without a PlayerInfo the player's ID is taken as 0. Wardens already dead are not counted, even
// while their objects are still in the scene.
int OpponentWardens() {
    const int mine = PlayerInfo::playerInfo ? PlayerInfo::playerInfo->ownerId : 0;
    return static_cast<int>(std::ranges::count_if(FindAllByType<LifeSystem>(), [mine](const Ref<LifeSystem>& warden) {
        return warden && warden->ownerId != mine && !warden->ennemyIsDead;
    }));
}

}  // namespace

void RemoveAllWardens() {
    for (const Ref<LifeSystem>& warden : FindAllByType<LifeSystem>()) {
        if (!warden) continue;
        // The warden's life may sit below the skeleton that draws it, so the whole body is
        // destroyed from the skeleton's object; without one, the warden's own object goes.
        const Ref<Skeleton> body = warden->gameObject().GetInParent<Skeleton>();
        Destroy(body ? &body->gameObject() : &warden->gameObject());
    }
}

// Also what the battle's end left behind: a fallen base, trees stopped by it, wardens still queued.
void ResetBattle() {
    for (const Ref<SelectPlace>& tree : FindAllByType<SelectPlace>()) tree->gameObject().SetActive(false);
    RemoveAllWardens();
    // The queues are emptied as well as the field, or wardens waiting there could still enter the
    // fresh battle.
    if (SpawnMaster* queues = InScene<SpawnMaster>()) {
        queues->wardenQueue.waiting.clear();
        queues->opponentWardenPrep.waiting.clear();
    }
    for (const Ref<WaveManagement>& waves : FindAllByType<WaveManagement>()) waves->DropQueued();
    RestoreBases();
    for (const Ref<StoryUnlocker>& tracker : FindAllByType<StoryUnlocker>()) tracker->stopUpdate = false;
    if (PlayerInfo::playerInfo) PlayerInfo::playerInfo->battleEnded = false;
    for (const Ref<Defeat>& defeat : FindAllByType<Defeat>(Among::all)) {
        for (const Ref<GameObject>& shown : defeat->objectToShow) shown->SetActive(false);
    }
    // Two separate switches can keep trees from firing, the component's and shootAllowed, and a
    // reset has to turn both back on.
    AimAndShoot::SetAllEnabled(true);
    Shooting(true);
    if (Sparthen* wallet = InScene<Sparthen>()) wallet->ReinitSparthen();
    if (WatchEnnemyBase* camera = InScene<WatchEnnemyBase>()) camera->CameraPlayerPosition();
    Pathfinding::ScanAll();
    Vorlanth::GridVorlManager::ScanVorlGrid(1, true);
    if (Victory* victory = InScene<Victory>()) victory->ResetVictory();
    if (GiveReward* chest = InScene<GiveReward>()) chest->ReinitRewards();
    if (PlayMusic* music = InScene<PlayMusic>()) music->PlayThisMusic();
    if (TimeElapsed* clock = InScene<TimeElapsed>()) {
        clock->timer = 0;
        clock->currentGameStage = TimeElapsed::GameStage::stage0;
    }
    if (BotSparthen* rival = InScene<BotSparthen>()) rival->InitBotSparthen();
    for (const Ref<UIclose>& closer : FindAllByType<UIclose>()) {
        if (closer->linkToTree) closer->ClosePanel();
    }
}

void TriggerAction::Start() {
    StartRoutine(WaitStart());
}

Routine TriggerAction::WaitStart() {
    while (!startAction) co_await NextFrame();
    Log::Info("New scenario");
    Report("start");
    Body();
}

void TriggerAction::Report(const char* phase) const {
    if (sendAnalytics) TutorialManager::ReportStep(eventVal, phase);
}

void TriggerAction::Body() {
    // Update() may have finished the action before this routine resumed, and it must not run
    // again.
    if (actionIsLaunched) return;
    // From here on EndWaits() has something to stop; before this, it can only leave a note for
    // Wait().
    begun_ = true;
    if (resetLvl) {
        ResetBattle();
        Done();
    }
    if (focusOnObj) {
        if (InvertMaskController* mask = InScene<InvertMaskController>())
            focus ? mask->FocusOnObject(objectToFocus.Get()) : mask->UnfocusOnObject();
        Done();
    }
    if (triggerZivozud) {
        if (life) {
            // Measured from full health, not from the health at the start of the step: with Health
            // 100 and hitAmount 30 it ends at 70 or below.
            Wait([this] { return zivozudLife->ennemyCurrentHealth <= zivozudLife->Health - hitAmount; },
                 [this] {
                     RemoveAllWardens();
                     Report("end");
                 });
        }
        if (resetLife) {
            for (const Ref<ZivozudLife>& base : FindAllByType<ZivozudLife>()) base->SetLives(base->Health);
            Done();
        }
    }
    if (waveManagement) Waves();
    if (openTowerList) {
        if (allowSwitchType) {
            for (OpenTowerList::OpenTLManager& panel : openTowerListcs->listManager) panel.allowOpen = true;
            Done();
        }
        if (waitForClic) Wait([this] { return openTowerListcs->listOpened; }, [this] { Report("end"); });
    }
    if (confirmbool) {
        Wait([this] { return uIconfirm->UIconfirmClick; },
             [this] {
                 // The click is consumed, so that a later step waiting on the same flag needs a
                 // new one.
                 uIconfirm->UIconfirmClick = false;
                 Report("end");
             });
    }
    if (trash) Wait([this] { return trashUI->uitrashclic; }, [this] { trashUI->uitrashclic = false; });
    if (watch) {
        if (forceWatch) {
            watchEnnemyBase->ChangeCameraLocation();
            Done();
        } else {
            Wait([this] { return watchEnnemyBase->watchClic; }, [this] { Report("end"); });
        }
    }
    if (spawnClick) {
        Wait([this] { return spawn->spawnClick; },
             [this] {
                 spawn->spawnClick = false;
                 if (ShowSpawn* demonstration = InScene<ShowSpawn>()) demonstration->ShowSpawnVal(false);
             });
        if (showHowToSpawn) {
            for (const Ref<ShowSpawn>& demonstration : FindAllByType<ShowSpawn>(Among::all))
                demonstration->ShowSpawnVal(true);
        }
    }
    if (spawnSent) Wait([this] { return spawn->spawnSent; }, [this] { Report("end"); });
    if (animation && uiToAnimate) uiToAnimate->Play(0, animationName, true);
    if (scroll) Wait([this] { return scrollertuto->isScrolling; });
    if (selectTree) Wait([this] { return selectTreeGO->selectedTower.Get() != nullptr; });
    if (upgrade) {
        // Stays blocked until the upgrade is clicked; Release() opens it again if the step ends
        // before that.
        if (Button* remove = selectTreeGO->Get<Button>().Get()) remove->interactable = false;
        Wait([this] { return upgradeAction->upgradeClick; },
             [this] {
                 if (Button* remove = selectTreeGO->Get<Button>().Get()) remove->interactable = true;
                 Report("end");
             });
    }
    // A card cast before its step has burnt away.
    if (castSpell) Wait([this] { return !spellCast || spellCast->spellIsUsed; }, [this] { Report("end"); });
    // A clock already past the stage counts as well, and a scene without a clock keeps waiting.
    if (clockStage) {
        Wait([this] {
            const TimeElapsed* clock = InScene<TimeElapsed>();
            return clock && static_cast<int>(clock->currentGameStage) >= stageNumb;
        });
    }
    if (crowd) Wait([this] { return OpponentWardens() >= crowdSize; });
    if (startBot) {
        // The scene's own controller, which stands in for the lobby's while the level lasts. It plays the scene's
        // ground, so that a half-ground level gets the computer's half-ground profile and no upgrades.
        if (BotChatNoir* rival = BotChatNoir::botChatNoir.Get()) rival->StartInit(PlayerInfo::playerInfo->groundType);
        Done();
    }
    if (endTutorial) {
        Done();
        if (GiveReward* chest = InScene<GiveReward>()) chest->ReinitRewards();
        if (Victory* victory = InScene<Victory>()) {
            victory->ShowVictory(true);
            victory->ResetVictory();
        }
    }
}

// The flags are tested one by one, so several may act in the same call; starting, stopping and
// restarting finish at once, while the two checks wait.
void TriggerAction::Waves() {
    WaveManagement& waves = *waveManagementcs;
    if (startWave) {
        waves.Spawn();
        waves.runChrono = waves.canSpawn = true;
        Done();
        Log::Info("Wave start");
    }
    if (startChrono) {
        waves.InitChrono();
        waves.runChrono = waves.canSpawn = true;
        Done();
        Log::Info("Start Chrono");
    }
    if (stopWave) {
        waves.runChrono = waves.canSpawn = false;
        Walk(false, false);
        Shooting(false);
        Done();
        Log::Info("Chrono stopped");
    }
    if (checkWaveEnd) Wait([this] { return waveManagementcs->WaveEnded(); });
    if (restartChrono) {
        waves.runChrono = waves.canSpawn = true;
        Walk(true, true);
        Shooting(true);
        Done();
    }
    // Reaching the wave or being past it counts: with waveLvl 3, a waveNumb of 2 waits, and 3 or 5
    // goes on.
    if (checkWaveLvl) Wait([this] { return waveManagementcs->waveNumb >= waveLvl; });
}

void TriggerAction::Update() {
    if (!startAction || actionIsLaunched) return;
    if (okButton && okUI && okUI->close) {
        if (upgradeAllow) {
            const TutorialManager* manager = InScene<TutorialManager>();
            // The manager's running level comes first, as its gate is the one that prevails; a
            // Lvl1 found in the scene serves when there is none.
            Lvl1* level = manager && manager->RunningLevel() ? manager->RunningLevel() : InScene<Lvl1>();
            if (level) level->allowUpgrade = true;
        } else {
            Report("end");
        }
        Done();
    }
    // actionIsLaunched is read again because the branch above may have just finished the action.
    if (chooseTree && chooseTower && chooseTower->chooseTowerClick && !actionIsLaunched) {
        Done();
        Report("end");
    }
}

// A step that ended before this action began must not leave a wait behind, so the wait is settled
// on the spot, without its completion or its report.
void TriggerAction::Wait(std::function<bool()> condition, std::function<void()> completion) {
    if (ended_) {
        Done();
        return Release();
    }
    StartRoutine(WaitFor(std::move(condition), std::move(completion)));
}

// There are three cases: not begun, the note in ended_ makes later waits finish at once; already
// done, nothing is left to do; still waiting, the routines stop and their completions do not run.
void TriggerAction::EndWaits() {
    ended_ = true;
    if (!begun_ || actionIsLaunched) return;
    StopAllRoutines();
    Done();
    Release();
}

// Stands in for the completions that were dropped: it reopens the button locked for the upgrade
// and hides the pointers that showed how to spawn.
void TriggerAction::Release() {
    if (upgrade && selectTreeGO) {
        if (Button* remove = selectTreeGO->Get<Button>().Get()) remove->interactable = true;
    }
    if (spawnClick && showHowToSpawn) {
        for (const Ref<ShowSpawn>& demonstration : FindAllByType<ShowSpawn>(Among::all))
            demonstration->ShowSpawnVal(false);
    }
}

// The condition is tested before the first wait for a frame, so one that already holds finishes
// without delay. Done() comes before the completion, which may then report the end or clear a
// flag.
Routine TriggerAction::WaitFor(std::function<bool()> condition, std::function<void()> completion) {
    while (!condition()) co_await NextFrame();
    Done();
    completion();
}
