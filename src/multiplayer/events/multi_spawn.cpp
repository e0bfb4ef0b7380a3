/*
 * Raises and carries out the room events for warden batches, health and deaths, and routes each
 * known event code to its handler. The RE_ methods raise events and leave the wardens alone; a
 * board changes when the event arrives, the sender's own too where it goes to all. Handlers check
 * the content and the sender before they act. An accepted batch moves nextCount_ on, and a
 * released warden enters wardenList. Word of a warden not yet listed waits in healthOrders_ or
 * deaths_ until Track.
 */
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/events/multi_spawn_shared.h"

#include "battle/layers.h"
#include "battle/player_info.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/life_system.h"
#include "battle/wardens/spawn.h"
#include "battle/wardens/spawn_master.h"
#include "multiplayer/events/batch_numbering.h"
#include "multiplayer/events/entitlement.h"
#include "multiplayer/events/net_content.h"
#include "multiplayer/events/room_event_codes.h"
#include "opponent/bot_chat_noir.h"
#include "platform/log.h"
#include "platform/random.h"

using namespace multi_spawn;

void MultiSpawn::Awake() {
    // The link must be set before Awake runs, since without it this board hears no events.
    if (link) link->Listen(this, [this](const Rooms::EventData& event) { OnNetEvent(event); });
}

void MultiSpawn::Update() {
    const bool master = IsMasterClient();
    // std::exchange returns the old value, so the takeover runs once each time this client becomes
    // master, not on every frame that it is.
    if (master && !std::exchange(wasMaster_, true)) TakeOverAsMaster();
    wasMaster_ = master;
}

// A warden that the old master's damage killed here, whose death that master did not live to tell.
void MultiSpawn::TakeOverAsMaster() {
    for (const WardenList& entry : wardenList) {
        const LifeSystem* life = LifeOf(entry);
        if (life && life->ennemyIsDead && !life->spawnPrefabStruc->dead) RE_KillIt(entry.wardenID);
    }
}

bool MultiSpawn::Drives(const MultiSpawn* events) {
    return events && !BotChatNoir::Playing();
}

int MultiSpawn::LocalActor() const {
    return PlayerInfo::playerInfo->ownerId;
}

bool MultiSpawn::Allows(const Rooms::EventData& event, int owner) const {
    // Without a link nothing is allowed. Handlers of codes whose rule does not look at the owner
    // pass 0.
    const bool allowed = link && Entitlement::Allows(event.code, event.sender, event.fromMaster, owner);
    if (!allowed)
        Log::Warning("MultiSpawn=> event ", int{event.code}, " from actor ", event.sender, " is not theirs to give");
    return allowed;
}

bool MultiSpawn::Raise(std::uint8_t code, NetValues content, Receivers receivers, Caching caching) {
    return link && link->RaiseEvent(code, std::move(content), receivers, caching);
}

void MultiSpawn::OnNetEvent(const Rooms::EventData& event) {
    switch (event.code) {
        case RoomEvent::kIwantToSpawn: return OnNetEvent_IWantToSend(event);
        case RoomEvent::kSendWarden: return OnNetSendWarden(event);
        case RoomEvent::kUsePool: return OnNetEvent_UsePool(event);
        case RoomEvent::kIGrowTree: return OnNetEvent_GrowTree(event);
        case RoomEvent::kItrashTree: return OnNetEvent_TrashTree(event);
        case RoomEvent::kUpgrade: return OnNetEvent_Upgrade(event);
        case RoomEvent::kShoot: return OnNetEvent_OkShoot(event);
        case RoomEvent::kForcePos: return OnNetEvent_ForcePosition(event);
        case RoomEvent::kSetLife: return OnNetEvent_SetLife(event);
        case RoomEvent::kKillMe: return OnNetEvent_KillIt(event);
        default: return;
    }
}

// --- Warden batches

void MultiSpawn::RE_IWantToSend(int playerID_i, WardenCode wardenCode_i, int wardenCount_i, int bonusLife_i,
                                int wardenNumb_i) {
    // The values keep the order and widths that OnNetEvent_IWantToSend reads. The bonus is clamped
    // because a cast to one byte wraps: 300 would arrive as 44, but goes out as 255.
    Raise(
        RoomEvent::kIwantToSpawn,
        {static_cast<std::uint8_t>(playerID_i), static_cast<std::uint8_t>(wardenCode_i),
         static_cast<std::int16_t>(wardenCount_i), static_cast<std::uint8_t>(std::clamp(bonusLife_i, 0, kLargestByte)),
         static_cast<std::uint8_t>(wardenNumb_i)},
        Receivers::masterClient, Caching::doNotCache);
}

void MultiSpawn::OnNetEvent_IWantToSend(const Rooms::EventData& event) {
    const auto read = ReadContent<std::uint8_t, std::uint8_t, std::int16_t, std::uint8_t, std::uint8_t>(event.content);
    if (!read || !IsMasterClient()) return;
    const auto [owner, code, count, bonusLife, number] = *read;
    // The count is the base of the batch and may not lie below the next free one: with NextCount
    // at 5, a request for 4 is dropped. NextCount moves only when the numbered batch arrives in
    // OnNetSendWarden.
    if (!Allows(event, owner) || code < 1 || code > kWardenCodes || count < NextCount(owner, code) ||
        !BatchNumbering::Fits(count, number))
        return;
    RE_SendWarden(owner, code, BatchNumbering::Id(owner, code, count), bonusLife, number);
}

void MultiSpawn::RE_SendWave(int owner, WardenCode code, int number, int bonusLife) {
    if (!IsMasterClient()) return;
    const int kind = static_cast<int>(code);
    // NextCount moves only when a batch event arrives, so waves sent before that are counted here.
    // Two waves of 3 from count 0 take bases 0 and 3; with NextCount alone both could take 0, and
    // the second would be dropped as a repeat.
    int& numbered = wavesNumbered_[{owner, kind}];
    const int base = std::max(numbered, NextCount(owner, kind));
    if (!BatchNumbering::Fits(base, number)) return;
    numbered = base + number;
    RE_SendWarden(owner, kind, BatchNumbering::Id(owner, kind, base), bonusLife, number);
}

void MultiSpawn::RE_SendWarden(int playerID_i, int wardenCode_i, int batchId, int bonusLife_i, int wardenNumb_i) {
    // The master queues the batch from this same event, so both boards take one path.
    Raise(RoomEvent::kSendWarden,
          {static_cast<std::uint8_t>(playerID_i), static_cast<std::uint8_t>(wardenCode_i),
           static_cast<std::int16_t>(batchId), std::int32_t{Random::Int(kLowestOffset, kHighestOffset)},
           std::int32_t{bonusLife_i}, static_cast<std::uint8_t>(wardenNumb_i)},
          Receivers::all, Caching::addToRoomCache);
}

void MultiSpawn::OnNetSendWarden(const Rooms::EventData& event) {
    const auto read =
        ReadContent<std::uint8_t, std::uint8_t, std::int16_t, std::int32_t, std::int32_t, std::uint8_t>(event.content);
    if (!read || !Allows(event, 0)) return;
    const auto [owner, code, batchId, offset, bonusLife, number] = *read;
    if (!IsSide(owner) || code < 1 || code > kWardenCodes || offset < kLowestOffset || offset > kHighestOffset ||
        bonusLife < 0 || bonusLife > kLargestByte)
        return;
    const auto base = BatchNumbering::CountIn(batchId, owner, code);
    // A batch met again after a rejoin, or one that would reuse ids, is not queued twice.
    if (!base || *base < NextCount(owner, code) || !BatchNumbering::Fits(*base, number)) return;
    // The next base is the last count of this batch: base 4 with 3 wardens ends at 7. The same
    // event heard again still has base 4, below 7, and is dropped.
    NextCount(owner, code) = *base + number;

    spawnTouse = spawnButton[code - 1];
    wardenType = KindForLog(code);
    Log::Info("MultiSpawn=> batch of player ", int{owner}, ": ", int{number}, ' ', wardenType, ", id ", batchId,
              ", bonus life ", bonusLife);
    if (spawnTouse) {
        spawnTouse->AddToWardenQueue(number, owner, static_cast<WardenCode>(code), *base, bonusLife);
    } else {
        // Without warden buttons, as in the defence mode, the batch is a wave that nobody pays for.
        SpawnMaster& queues = *FindByType<SpawnMaster>();
        // A code without a card queues nothing, though its counts are already taken. Otherwise the
        // first warden takes base + 1.
        const EnnemyData* card = queues.SearchWardenData(static_cast<WardenCode>(code));
        for (int sent = 1; card && sent <= number; ++sent)
            queues.Enqueue({owner, card, BatchNumbering::Id(owner, code, *base + sent), bonusLife});
    }
    if (owner != LocalActor()) ++opponentTotalSent;
    // The other board has queued the batch, so it takes the cached event out of the room, naming
    // it by the content it received.
    if (!IsMasterClient()) RE_eraseEventSend(event.content);
}

void MultiSpawn::RE_eraseEventSend(const NetValues& datas) {
    Raise(RoomEvent::kSendWarden, datas, Receivers::others, Caching::removeFromRoomCache);
}

void MultiSpawn::RE_IwantToUsePool(WardenCode wardenCode_i, int wardenID_i, int playerID_i) {
    Raise(RoomEvent::kUsePool,
          {static_cast<std::uint8_t>(wardenCode_i), static_cast<std::int16_t>(wardenID_i),
           static_cast<std::uint8_t>(playerID_i)},
          Receivers::all, Caching::doNotCache);
}

void MultiSpawn::OnNetEvent_UsePool(const Rooms::EventData& event) {
    const auto read = ReadContent<std::uint8_t, std::int16_t, std::uint8_t>(event.content);
    if (!read) return;
    const auto [code, id, owner] = *read;
    // An id that is still listed is refused, so this event cannot list one warden twice.
    if (!IsSide(owner) || !Allows(event, owner) || code < 1 || code > kWardenCodes || WardenOwner(id) != 0) return;
    const Ref<Spawn>& button = spawnButton[code - 1];
    if (LifeSystem* warden = button ? button->SpawnPoolSynchronized(owner, id) : nullptr)
        wardenList.push_back({warden->objectToDestroy, owner, id});
}

// Lists the warden, then applies what was said of it before it came. Its spawnPrefabStruc,
// CreepStats and card must be set already, since they are read without a test.
void MultiSpawn::Track(LifeSystem& warden) {
    const int id = warden.spawnPrefabStruc->wardenUniqueID;
    warden.multiSpawn = this;
    const auto code = static_cast<int>(warden.objectToDestroy->Get<CreepStats>()->ennemyData->wardenCode);
    if (const Ref<Spawn>& button = spawnButton[code - 1]; button && button->usePoolMethod) {
        // Set before a waiting death is carried out, since ListCleaner destroys the object of a
        // warden that is not pooled.
        warden.pooled = true;
        button->spawnPrefabList.push_back(warden.spawnPrefabStruc);
    }
    wardenList.push_back({warden.objectToDestroy, warden.ownerId, id});
    // A waiting death goes before a waiting health and ends the matter: the return skips
    // healthOrders_.
    if (deaths_.erase(id) != 0) {
        warden.OnNetEvent_killIt();
        return ListCleaner(id);
    }
    if (const auto order = healthOrders_.find(id); order != healthOrders_.end()) {
        warden.OnNetEvent_SetMyLife(order->second);
        healthOrders_.erase(order);
    }
}

// Drops the warden's entry and destroys its object, unless the warden is pooled: then the object
// stays for reuse.
void MultiSpawn::ListCleaner(int wardenUniqueId_i) {
    std::erase_if(wardenList, [&](const WardenList& entry) {
        if (entry.wardenID != wardenUniqueId_i) return false;
        const LifeSystem* life = entry.warden ? entry.warden->GetInChildren<LifeSystem>(Among::all).Get() : nullptr;
        if (!life || !life->pooled) Destroy(entry.warden);
        return true;
    });
}

// A warden that another board has out already, shooting at it or placing it, while this board's queue, which heard of
// its batch later, still holds it: it comes out now, with those queued before it, so that the queues do not drift
// apart.
void MultiSpawn::CatchUp(int wardenId) {
    // Callers run this before they search wardenList, because a release can add the entry they
    // look for.
    if (WardenOwner(wardenId) != 0) return;
    if (SpawnMaster* queues = FindByType<SpawnMaster>()) queues->ReleaseUpTo(wardenId);
}

int MultiSpawn::WardenOwner(int wardenID_i) const {
    const auto found = std::ranges::find(wardenList, wardenID_i, &WardenList::wardenID);
    return found == wardenList.end() ? 0 : found->wardenOwner;
}

// --- Health and deaths, which the master decides

void MultiSpawn::RE_MasterSetLife(int wardenUniqueId_i, float newHealth) {
    Raise(RoomEvent::kSetLife, {std::int32_t{wardenUniqueId_i}, newHealth}, Receivers::all, Caching::addToRoomCache);
}

void MultiSpawn::RE_KillIt(int wardenUniqueId_i) {
    Raise(RoomEvent::kKillMe, {std::int32_t{wardenUniqueId_i}, true}, Receivers::all, Caching::addToRoomCache);
}

void MultiSpawn::OnNetEvent_SetLife(const Rooms::EventData& event) {
    const auto read = ReadContent<std::int32_t, float>(event.content);
    if (!read || !Allows(event, 0)) return;
    const auto [id, health] = *read;
    CatchUp(id);
    if (WardenOwner(id) == 0) {
        // The order waits here for Track, and a later one replaces it: after 40 and then 25, the
        // warden takes 25 when it comes out.
        if (BatchNumbering::OwnerIn(id)) healthOrders_[id] = health;
        return;
    }
    ForEachListed<WardenList>(
        wardenList, [id](const WardenList& entry) { return entry.wardenID == id; },
        [health](WardenList& entry) {
            if (LifeSystem* life = LifeOf(entry)) life->OnNetEvent_SetMyLife(health);
        });
}

void MultiSpawn::OnNetEvent_KillIt(const Rooms::EventData& event) {
    const auto read = ReadContent<std::int32_t, bool>(event.content);
    if (!read) return;
    const int id = std::get<0>(*read);
    const int listedOwner = WardenOwner(id);
    // A warden not released yet has no entry, so its owner comes from the id; an unreadable id
    // gives 0, which fails IsSide.
    const int owner = listedOwner != 0 ? listedOwner : BatchNumbering::OwnerIn(id).value_or(0);
    // Besides the master, whoever owns the base that the warden walked to may say that it arrived.
    if (!IsSide(owner) || !Allows(event, OpponentOf(owner))) return;
    // There is no CatchUp here: an unreleased warden keeps its place in the queue and dies in
    // Track as it comes out.
    if (listedOwner == 0) {
        deaths_.insert(id);
        return;
    }
    ForEachListed<WardenList>(
        wardenList, [id](const WardenList& entry) { return entry.wardenID == id; },
        [](WardenList& entry) {
            if (LifeSystem* life = LifeOf(entry)) life->OnNetEvent_killIt();
        });
    // Cleaned after the loop, since erasing inside it would shift the indexes that ForEachListed
    // walks by.
    ListCleaner(id);
}
