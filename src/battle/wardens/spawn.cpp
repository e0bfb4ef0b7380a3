/*
 * Turns a warden button into batches of wardens. Choose follows a press each frame and reads the
 * number from the drag; on release Send limits it by the balance and passes the batch to the
 * SpawnMaster or, online, to the room. AddToWardenQueue charges, numbers and queues a batch for
 * either side, with `wardenCount` keeping ids apart. StartInitNetwork can instead start a
 * repeating mode, in which SpawnEnnemy sends one warden at a time and, online, may bring dead ones
 * back from a pool.
 */
#include "battle/wardens/spawn.h"

#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/wardens/creep_arrow.h"
#include "battle/wardens/creep_counter.h"
#include "battle/wardens/spawn_master.h"
#include "frontend/audio/master_source.h"
#include "frontend/text/card_names.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/events/batch_numbering.h"
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/setup/my_ground_player.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/skeleton.h"
#include "platform/text_format.h"
#include "profile/levels/warden_data_evolve.h"

namespace {

constexpr float kDragAWarden = 0.2f;  // world units
constexpr int kLargestBatch = 10;
constexpr float kHoldSeconds = 0.35f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kRiseFrom = 150, kRiseTo = 350;
constexpr float kTovinCycleSeconds = 0.1f;

}  // namespace

void Spawn::Start() {
    audioSource = AddAudioSource(gameObject());
    if (WardenDataEvolve* levels = WardenDataEvolve::wardenDataEvolve)
        bonusLife = levels->Of(ennemyData->wardenCode).currentBonusLife;
    FillLabels();
}

namespace {

std::string Said(std::string_view key) {
    return TextLocaliserUI::TranslateDynamically(key);
}

}  // namespace

void Spawn::FillLabels() {
    // The highest coefficient marks the attack that hurts most; the first wins a tie. The card
    // needs at least one row, as the maximum of an empty list is undefined.
    const auto weakest = std::ranges::max(ennemyData->arrayAttackCoeff, {}, &ArrayAttackCoeff::coeffOnAttack);
    const std::pair<const char*, std::string> labels[] = {
        {"txt", Text(ennemyData->creepCost)},
        {"CreepName", ennemyData->ennemyGO.name},
        {"Life", Text(Said("wardenLife_id"), ennemyData->creepLife, "(+", bonusLife, ')')},
        {"Type", Said(ennemyData->flyingUnit ? "flyingUnit_id" : "groundUnit_id")},
        {"weakness", Said("weakness_id") + AttackName(NameOf(weakest.AttackType))},
        {"income", Text(Said("wardenIncome_id"), ennemyData->income)},
    };
    for (const auto& [name, text] : labels) gameObject().FindBelow(name)->Get<Label>()->text = text;
}

void Spawn::OnPointerDown(const PointerEvent&) {
    // A press on a disabled button is never followed, so its release sends nothing.
    buttonPressed = Get<Button>()->interactable;
    touchPos = Input::PointerInWorld();
    clickDuration = 0;
}

void Spawn::Update() {
    if (buttonPressed) Choose();
    if (initCoolDown) CoolDown();
}

void Spawn::Choose() {
    spawnClick = true;
    clickDuration += Time::DeltaTime();
    // Dragging up by 1 unit chooses 5 wardens, and 3 units would give 15 but stop at 10. A
    // downward drag gives a negative number, which Send turns away.
    numbToSpawn = std::min(RoundToInt((Input::PointerInWorld().y - touchPos.y) / kDragAWarden), kLargestBatch);
    // Read after the number, so the frame of the release still counts the final pointer position
    // before it goes on to Send.
    buttonPressed = Input::PointerHeld();
    // Holding without dragging upwards opens the zoom panel; choosing a warden or letting go
    // closes it.
    panelZoomCreep->SetActive(buttonPressed && numbToSpawn <= 0 && clickDuration > kHoldSeconds);

    CreepArrow& arrow = *FindByType<CreepArrow>();
    if (buttonPressed) return arrow.ShowWardenToSpawn(*Get<RectTransform>(), std::max(numbToSpawn, 0));
    arrow.HideArrowWarden();
    Send();
}

void Spawn::Send() {
    Sparthen& wallet = *FindByType<Sparthen>();
    // The answer is not used: the check refreshes the balance and reports a shortage, while the
    // next line decides how many can go.
    wallet.CheckSparthen(static_cast<int>(ennemyData->creepCost), 0);
    // With a balance of 55 and a cost of 20, a choice of 5 becomes 2.
    const int numbToSpawnReal = std::min(numbToSpawn, static_cast<int>(wallet.currentSparthen / ennemyData->creepCost));
    if (numbToSpawnReal < 1 || initCoolDown || PlayerInfo::playerInfo->battleEnded) return;

    spawnSent = true;
    if (useNetwork && multiSpawn) return SendThroughRoom(numbToSpawnReal);
    FindByType<SpawnMaster>()->AddToWardenQueue(numbToSpawnReal, PlayerInfo::playerInfo->ownerId,
                                                ennemyData->wardenCode, bonusLife);
    StartRoutine(RiseFigure());
    audioSource->PlayOneShot(UIclic);
    StartCoolDown();
}

// Nothing is paid before the batch comes back. Its ids are taken now, so that a batch sent before the last one came
// back never shares them.
void Spawn::SendThroughRoom(int number) {
    // Trims the batch to the numbers still free for this card; once none are left, nothing is
    // sent.
    number = std::min(number, BatchNumbering::kLargestCount - wardenCount);
    if (number < 1) return;
    multiSpawn->RE_IWantToSend(PlayerInfo::playerInfo->ownerId, ennemyData->wardenCode, wardenCount, bonusLife, number);
    wardenCount += number;
    audioSource->PlayOneShot(UIclic);
    StartCoolDown();
}

void Spawn::AddToWardenQueue(int numbToSpawn_i, int playerID_i, WardenCode wardenCode_i, int base, int bonusLife_i) {
    SpawnMaster& queues = *FindByType<SpawnMaster>();
    const EnnemyData* card = queues.SearchWardenData(wardenCode_i);
    const bool mine = playerID_i == PlayerInfo::playerInfo->ownerId;
    // In the defence mode nobody sends: every batch is a wave, and costs nothing.
    const bool paid = mine && PlayerInfo::playerInfo->groundType != GroundType::fullDef;
    Sparthen& wallet = *FindByType<Sparthen>();
    // Numbers start one above the base: a batch of 3 on base 5 gets 6, 7 and 8. An unknown card
    // skips the loop.
    for (int sent = 1; card && sent <= numbToSpawn_i; ++sent) {
        if (paid) wallet.SpendSparthen(static_cast<int>(card->creepCost), static_cast<int>(card->income), true);
        queues.Enqueue({playerID_i, card, BatchNumbering::Id(playerID_i, static_cast<int>(wardenCode_i), base + sent),
                        bonusLife_i});
    }
    // The other side's batch is only queued; the count, the figure and the cool-down belong to the
    // local player's button.
    if (!mine || !card) return;
    spawnClick = true;
    // The maximum keeps numbers already reserved. After sending 3 and then 2 the count is 5, and
    // the first batch coming back must not pull it down to 3.
    wardenCount = std::max(wardenCount, base + numbToSpawn_i);
    if (wallet.CheckSparthen(static_cast<int>(card->creepCost), 0) && gameObject().ActiveInHierarchy())
        StartRoutine(RiseFigure());
    StartCoolDown();
}

void Spawn::StartInitNetwork() {
    currentAvailableWarden = startWarden;
    if (!tovinMode) return;
    StartRoutine(spawnTovinStyle());
    if (durationBeforeStopSpawn > 0) StartRoutine(WaitAndStop());
}

Routine Spawn::spawnTovinStyle() {
    co_await Seconds(durationBeforeSpawn);
    for (tovinRunning_ = true; !tovinEnds_;) {
        co_await Seconds(kTovinCycleSeconds);
        // Both flags are read again after the wait, since either may have changed during it.
        if (!stopTovinMode && !tovinEnds_) SpawnEnnemy();
    }
}

// A cycle that has not begun by then is left alone.
Routine Spawn::WaitAndStop() {
    co_await Seconds(durationBeforeStopSpawn);
    tovinEnds_ = tovinRunning_;
}

void Spawn::SpawnEnnemy() {
    CreepCounter& counter = *FindByType<CreepCounter>();
    if (counter.currentWardenCount < 0) counter.ForceCount(0);
    // This runs about ten times a second, so the warning is held back for its own length or it
    // would overlap itself.
    if (counter.currentWardenCount == maxSpawnNumb && canPlaySound && tooManySound) {
        audioSource->PlayOneShot(tooManySound);
        StartRoutine(WaitBeforePlaySound(tooManySound.Length()));
    }
    if (counter.currentWardenCount >= maxSpawnNumb || currentAvailableWarden < 1) return;
    if (!FindByType<Sparthen>()->CheckSparthen(static_cast<int>(ennemyData->creepCost), 0)) return;
    const bool online = useNetwork && MultiSpawn::Drives(multiSpawn);
    if (online && !method2) return;
    // Once the pool's worth of numbers has been used, no new warden is made; a dead one is sent
    // again under its old id.
    if (online && usePoolMethod && wardenCount >= maxPoolSize) return ReuseFromPool();
    --currentAvailableWarden;
    spawnClick = true;
    if (online) return SendThroughRoom(1);
    FindByType<SpawnMaster>()->AddToWardenQueue(1, PlayerInfo::playerInfo->ownerId, ennemyData->wardenCode, bonusLife);
    audioSource->PlayOneShot(UIclic);
    StartRoutine(RiseFigure());
}

// The pool's first wardens went through the master like any, so both boards hold them; so they do when they come back.
void Spawn::ReuseFromPool() {
    const int me = PlayerInfo::playerInfo->ownerId;
    const auto dead = std::ranges::find_if(spawnPrefabList, [me](const std::shared_ptr<SpawnPrefabStruc>& record) {
        return record->dead && record->ownerId == me;
    });
    // With all of the player's wardens alive there is nothing to reuse, and neither stock nor
    // balance is touched.
    if (dead == spawnPrefabList.end()) return;
    (*dead)->dead = false;  // it is not chosen twice
    --currentAvailableWarden;
    spawnClick = true;
    // Paid here because SpawnPoolSynchronized, which brings the warden back, charges nothing.
    FindByType<Sparthen>()->SpendSparthen(static_cast<int>(ennemyData->creepCost), static_cast<int>(ennemyData->income),
                                          true);
    audioSource->PlayOneShot(UIclic);
    StartRoutine(RiseFigure());
    poolQueue_.push_back((*dead)->wardenUniqueID);
    // One routine serves the whole queue. The exchange starts it only if none is running; a second
    // would break the spacing.
    if (!std::exchange(poolReleasing_, true)) StartRoutine(SpawnFromPool());
}

Routine Spawn::SpawnFromPool() {
    while (!poolQueue_.empty()) {
        co_await Seconds(SendQueue::kSpacingSeconds);
        multiSpawn->RE_IwantToUsePool(ennemyData->wardenCode, poolQueue_.front(), PlayerInfo::playerInfo->ownerId);
        // Removed only after its id has been sent. Ids added during the wait join the back and are
        // handled by this same loop.
        poolQueue_.pop_front();
    }
    poolReleasing_ = false;
}

LifeSystem* Spawn::SpawnPoolSynchronized(int ownerID_i, int wardenUniqueID_i) {
    const auto found = std::ranges::find_if(spawnPrefabList, [&](const std::shared_ptr<SpawnPrefabStruc>& record) {
        return record->wardenUniqueID == wardenUniqueID_i && record->ownerId == ownerID_i;
    });
    // A warden put away is inactive, so the search must include inactive objects.
    LifeSystem* life = found == spawnPrefabList.end() || !(*found)->warden
                           ? nullptr
                           : (*found)->warden->GetInChildren<LifeSystem>(Among::all).Get();
    // Activity is tested, not `dead`, because ReuseFromPool has already cleared that flag on the
    // board that asked. A repeated request finds the warden active and does nothing.
    if (!life || life->objectToDestroy->ActiveSelf()) return nullptr;
    Log::Info("Adding to the Queue again");
    life->Revive();
    if (ownerID_i == PlayerInfo::playerInfo->ownerId) {
        if (const Ref<SpawnMaster> queues = FindByType<SpawnMaster>(); queues->myGroundPlayer)
            ++queues->myGroundPlayer->totalSent;
    }
    return life;
}

Routine Spawn::WaitBeforePlaySound(float soundDuration_i) {
    canPlaySound = false;
    co_await Seconds(soundDuration_i);
    canPlaySound = true;
}

void Spawn::StartCoolDown() {
    currentCooldown = 0;
    initCoolDown = true;
}

void Spawn::CoolDown() {
    currentCooldown += Time::DeltaTime();
    initCoolDown = currentCooldown < refillCoolDown;
    // The cover shrinks as time passes: 1 second into a refill of 4 it fills 0.75, and it is
    // emptied when the cool-down ends.
    cdImage->fillAmount = initCoolDown ? 1 - currentCooldown / refillCoolDown : 0;
}

Routine Spawn::RiseFigure() {
    const Ref<GameObject> figure = Instantiate(skeletonGraphic, gameObject());
    for (Span rise(kRiseSeconds); rise.Advance();) {
        // Halfway through, the figure stands at 250 with half its opacity.
        figure->SetLocalPosition({0, Lerp(kRiseFrom, kRiseTo, rise.Fraction())});
        figure->Get<Skeleton>()->color.a = 1 - rise.Fraction();
        co_await NextFrame();
    }
    Destroy(figure);
}
