#include "multiplayer/events/multi_spawn.h"

#include <cmath>

#include "battle/building/choose_tower.h"
#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/life_system.h"
#include "battle/wardens/spawn.h"
#include "battle/wardens/spawn_master.h"
#include "multiplayer/calls/net_tree.h"
#include "multiplayer/events/batch_numbering.h"
#include "multiplayer/events/entitlement.h"
#include "multiplayer/events/net_content.h"
#include "multiplayer/events/room_event_codes.h"
#include "opponent/bot_chat_noir.h"
#include "platform/log.h"
#include "platform/pathfinding.h"
#include "platform/random.h"

namespace {

using Rooms::Caching;
using Rooms::Receivers;

constexpr int kWardenCodes = 8;
constexpr int kTreeCodes = 5;
constexpr int kLowestOffset = -4, kHighestOffset = 3;
constexpr int kLargestByte = 255;
constexpr int kLargestLevel = 2;
constexpr int kNoWarden = 0;     // an id that no warden has
constexpr float kFarthest = 50;  // world units: no point of a battle lies farther from a ground's origin

bool IsSide(int owner) {
    return owner == 1 || owner == 2;
}

std::string KindForLog(int code) {
    return code == 1 ? "spikeeps" : NameOf(static_cast<WardenCode>(code));
}

template <class Entry, class Match>
void ForEachListed(std::vector<Entry>& list, Match match, const std::function<void(Entry&)>& act) {
    // An action may add to the list, so the entries are taken by index.
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (match(list[index])) act(list[index]);
    }
}

LifeSystem* LifeOf(const WardenList& entry) {
    return entry.warden ? entry.warden->GetInChildren<LifeSystem>() : nullptr;
}

}  // namespace

void MultiSpawn::Awake() {
    if (link) link->Listen(this, [this](const Rooms::EventData& event) { OnNetEvent(event); });
}

void MultiSpawn::Update() {
    const bool master = IsMasterClient();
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
    if (!Allows(event, owner) || code < 1 || code > kWardenCodes || count < NextCount(owner, code) ||
        !BatchNumbering::Fits(count, number))
        return;
    RE_SendWarden(owner, code, BatchNumbering::Id(owner, code, count), bonusLife, number);
}

void MultiSpawn::RE_SendWave(int owner, WardenCode code, int number, int bonusLife) {
    if (!IsMasterClient()) return;
    const int kind = static_cast<int>(code);
    int& numbered = wavesNumbered_[{owner, kind}];
    const int base = std::max(numbered, NextCount(owner, kind));
    if (!BatchNumbering::Fits(base, number)) return;
    numbered = base + number;
    RE_SendWarden(owner, kind, BatchNumbering::Id(owner, kind, base), bonusLife, number);
}

void MultiSpawn::RE_SendWarden(int playerID_i, int wardenCode_i, int batchId, int bonusLife_i, int wardenNumb_i) {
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
        const EnnemyData* card = queues.SearchWardenData(static_cast<WardenCode>(code));
        for (int sent = 1; card && sent <= number; ++sent)
            queues.Enqueue({owner, card, BatchNumbering::Id(owner, code, *base + sent), bonusLife});
    }
    if (owner != LocalActor()) ++opponentTotalSent;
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
    if (!IsSide(owner) || !Allows(event, owner) || code < 1 || code > kWardenCodes || WardenOwner(id) != 0) return;
    const Ref<Spawn>& button = spawnButton[code - 1];
    if (LifeSystem* warden = button ? button->SpawnPoolSynchronized(owner, id) : nullptr)
        wardenList.push_back({warden->objectToDestroy, owner, id});
}

void MultiSpawn::Track(LifeSystem& warden) {
    const int id = warden.spawnPrefabStruc->wardenUniqueID;
    warden.multiSpawn = this;
    const auto code = static_cast<int>(warden.objectToDestroy->Get<CreepStats>()->ennemyData->wardenCode);
    if (const Ref<Spawn>& button = spawnButton[code - 1]; button && button->usePoolMethod) {
        warden.pooled = true;
        button->spawnPrefabList.push_back(warden.spawnPrefabStruc);
    }
    wardenList.push_back({warden.objectToDestroy, warden.ownerId, id});
    if (deaths_.erase(id) != 0) {
        warden.OnNetEvent_killIt();
        return ListCleaner(id);
    }
    if (const auto order = healthOrders_.find(id); order != healthOrders_.end()) {
        warden.OnNetEvent_SetMyLife(order->second);
        healthOrders_.erase(order);
    }
}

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
    const int owner = listedOwner != 0 ? listedOwner : BatchNumbering::OwnerIn(id).value_or(0);
    // Besides the master, whoever owns the base that the warden walked to may say that it arrived.
    if (!IsSide(owner) || !Allows(event, OpponentOf(owner))) return;
    if (listedOwner == 0) {
        deaths_.insert(id);
        return;
    }
    ForEachListed<WardenList>(
        wardenList, [id](const WardenList& entry) { return entry.wardenID == id; },
        [](WardenList& entry) {
            if (LifeSystem* life = LifeOf(entry)) life->OnNetEvent_killIt();
        });
    ListCleaner(id);
}

// --- Trees, which their owners tell of

void MultiSpawn::RE_IwantToGrow(int ownerId_i, TreeCode treeCode_i, int treeID, Vec3 treePos_i, GameObject& tree,
                                int bonusDmg_i) {
    Log::Info("Multispawn passing an order to grow a tree with a bonusdmg :", bonusDmg_i);
    Raise(
        RoomEvent::kIGrowTree,
        {static_cast<std::uint8_t>(ownerId_i), static_cast<std::uint8_t>(treeCode_i), static_cast<std::int16_t>(treeID),
         treePos_i, static_cast<std::uint8_t>(std::clamp(bonusDmg_i, 0, kLargestByte))},
        Receivers::others, Caching::addToRoomCache);
    defendingTreeList.push_back({tree, 0, treeID});
}

void MultiSpawn::OnNetEvent_GrowTree(const Rooms::EventData& event) {
    const auto read = ReadContent<std::uint8_t, std::uint8_t, std::int16_t, Vec3, std::uint8_t>(event.content);
    if (!read) return;
    const auto [owner, code, id, position, bonusDmg] = *read;
    if (!Allows(event, owner) || owner == LocalActor() || !IsSide(owner) || code < 1 || code > kTreeCodes ||
        !growTreeButton[code - 1] || BatchNumbering::CountIn(id, owner, code).value_or(0) < 1 || TreeOwner(id) != 0 ||
        std::abs(position.x) > kFarthest || std::abs(position.y) > kFarthest)
        return;
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    treeButtonToUse = growTreeButton[code - 1];
    const ItemData& card = *treeButtonToUse->towerData;
    Log::Info("MultiSpawn=> tree of player ", int{owner}, ": code ", int{code}, ", id ", id, " at ", position.x, ',',
              position.y, ", bonus damage ", int{bonusDmg});

    GameObject& tree = Instantiate(card.itemGO, {}, 0, battle.myOpponentTreeFile);
    tree.SetLocalPosition({position.x, position.y});
    tree.SetLocalRotation(0);
    tree.SetLayer(Layer::kObstacle);
    SelectPlace& place = *tree.Get<SelectPlace>();
    place.AI = true;
    place.ownerId = owner;
    place.myGroundGo = battle.myOpponentGroundParent;
    place.treeId = id;
    place.useNetwork = place.methode2 = true;
    if (!card.passive) {
        AimAndShoot& weapon = *tree.Get<AimAndShoot>();
        weapon.useNetwork = weapon.method2 = true;
        weapon.multiSpawn = this;
        weapon.bonusDmg = bonusDmg;
    }
    place.TakeRoot();
    place.SetEnabled(false);
    defendingTreeList.push_back({tree, 0, id});
    // The other ground's wardens walk round it at once.
    Pathfinding::Scan({Graph::kTheirs, Graph::kTheirsWithProbe});
    Vorlanth::GridVorlManager::ScanVorlGrid(owner, true);
    RE_eraseEventGrow(event.content);
}

void MultiSpawn::RE_eraseEventGrow(const NetValues& datas) {
    Raise(RoomEvent::kIGrowTree, datas, Receivers::others, Caching::removeFromRoomCache);
}

void MultiSpawn::RE_IwantToTrash(int treeID_i) {
    Raise(RoomEvent::kItrashTree, {static_cast<std::int16_t>(treeID_i)}, Receivers::others, Caching::addToRoomCache);
    std::erase_if(defendingTreeList, [&](const DefendingTreeList& entry) { return entry.dTiD == treeID_i; });
}

void MultiSpawn::OnNetEvent_TrashTree(const Rooms::EventData& event) {
    const auto read = ReadContent<std::int16_t>(event.content);
    if (!read) return;
    const int id = std::get<0>(*read);
    const int owner = TreeOwner(id);
    if (owner == 0 || owner == LocalActor() || !Allows(event, owner)) return;
    RemoveTree(id);
    Pathfinding::Scan({Graph::kTheirs, Graph::kTheirsWithProbe});
    Vorlanth::GridVorlManager::ScanVorlGrid(owner, true);
}

void MultiSpawn::RemoveTree(int treeID_i) {
    std::erase_if(defendingTreeList, [&](const DefendingTreeList& entry) {
        if (entry.dTiD != treeID_i) return false;
        Destroy(entry.DefendingTrees);
        return true;
    });
}

int MultiSpawn::TreeOwner(int treeID_i) const {
    for (const DefendingTreeList& entry : defendingTreeList) {
        if (entry.dTiD == treeID_i && entry.DefendingTrees) return entry.DefendingTrees->Get<SelectPlace>()->ownerId;
    }
    return 0;
}

// Kept in the room, so that a player who was away when it came still sees the tree's level; a level is only ever
// raised, so a replay changes nothing.
void MultiSpawn::RE_Upgrade(int treeID_i, int treeLvl_i) {
    Raise(RoomEvent::kUpgrade, {static_cast<std::int16_t>(treeID_i), static_cast<std::uint8_t>(treeLvl_i)},
          Receivers::others, Caching::addToRoomCache);
}

void MultiSpawn::OnNetEvent_Upgrade(const Rooms::EventData& event) {
    const auto read = ReadContent<std::int16_t, std::uint8_t>(event.content);
    if (!read) return;
    const auto [id, level] = *read;
    const int owner = TreeOwner(id);
    if (owner == 0 || owner == LocalActor() || !Allows(event, owner) || level < 1 || level > kLargestLevel) return;
    ForEachListed<DefendingTreeList>(
        defendingTreeList, [id](const DefendingTreeList& entry) { return entry.dTiD == id && entry.DefendingTrees; },
        [level](DefendingTreeList& entry) {
            SelectPlace& place = *entry.DefendingTrees->Get<SelectPlace>();
            if (level >= std::ssize(place.towerData->towerLvlData) || level <= entry.towerCurrentLvl) return;
            place.SetLevel(level);
            entry.towerCurrentLvl = level;
        });
}

// --- Shots, which the master orders

void MultiSpawn::RE_Shoot(int treeID_i, int wardenID_i) {
    Raise(RoomEvent::kShoot, {static_cast<std::int16_t>(treeID_i), static_cast<std::int16_t>(wardenID_i)},
          Receivers::all, Caching::addToRoomCache);
    Log::Debug("THE MASTER CLIENT ORDERS US TO SHOOT");
}

void MultiSpawn::OnNetEvent_OkShoot(const Rooms::EventData& event) {
    const auto read = ReadContent<std::int16_t, std::int16_t>(event.content);
    if (!read || !Allows(event, 0)) return;
    const auto [treeId, wardenId] = *read;
    Log::Debug("THE MASTER CLIENT ORDERS US TO SHOOT");
    CatchUp(wardenId);
    for (const DefendingTreeList& tree : defendingTreeList) {
        AimAndShoot* weapon =
            tree.dTiD == treeId && tree.DefendingTrees ? tree.DefendingTrees->Get<AimAndShoot>() : nullptr;
        if (!weapon || !weapon->Enabled()) continue;
        for (const WardenList& warden : wardenList) {
            const LifeSystem* life = warden.wardenID == wardenId ? LifeOf(warden) : nullptr;
            if (life && !life->ennemyIsDead) weapon->ShootOnEvent(*warden.warden);
        }
    }
}

// --- Freeze, and the positions that end it

// Those of the remote-call mode too, which no event lists.
void MultiSpawn::SetTreesShooting(std::vector<DefendingTreeList>& trees, bool shooting) {
    for (const DefendingTreeList& tree : trees) {
        if (AimAndShoot* weapon = tree.DefendingTrees ? tree.DefendingTrees->Get<AimAndShoot>() : nullptr)
            weapon->SetEnabled(shooting);
    }
    NetTree::SetAllShooting(shooting);
}

namespace {

void SetWalking(GameObject& warden, bool walking) {
    if (PathAgent* agent = warden.Get<PathAgent>()) agent->SetEnabled(walking);
    if (CreepsMotor* wings = warden.Get<CreepsMotor>()) wings->SetEnabled(walking);
}

// A warden's place on the ground it crosses, in that ground's coordinates, which both boards share.
GameObject* GroundOf(const GameObject& warden) {
    const CreepStats* stats = warden.Get<CreepStats>();
    return stats ? stats->parent.Get() : nullptr;
}

}  // namespace

void MultiSpawn::Freeze() {
    if (BotChatNoir::Playing()) return;
    for (const WardenList& entry : wardenList) {
        if (!entry.warden) continue;
        Log::Info("MultiSpawn=> freezing warden ", entry.wardenID, " at ", entry.warden->LocalPosition().x, ',',
                  entry.warden->LocalPosition().y);
        SetWalking(*entry.warden, false);
    }
    SetTreesShooting(defendingTreeList, false);
}

void MultiSpawn::UnFreeze() {
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    for (const WardenList& entry : wardenList) {
        GameObject* ground = entry.warden ? GroundOf(*entry.warden) : nullptr;
        if (!ground) continue;
        entry.warden->SetActive(true);
        const GameObject& start =
            entry.wardenOwner == LocalActor() ? *battle.myWardenStart : *battle.myOpponentWardenStart;
        const Affine toGround = ground->ToWorld().Inverse();
        const Vec2 at = toGround * entry.warden->Position();
        RE_ForceWardenPosition(entry.wardenID, std::abs((toGround * start.Position()).y - at.y), at.x,
                               entry.wardenOwner);
        SetWalking(*entry.warden, true);
    }
    // The closing word restarts the rest of the other board, which no warden's position would reach.
    RE_ForceWardenPosition(kNoWarden, 0, 0, LocalActor());
    SetTreesShooting(defendingTreeList, true);
}

void MultiSpawn::RE_ForceWardenPosition(int wardenId_i, float distanceY_i, float posX_i, int owner_i) {
    Raise(RoomEvent::kForcePos,
          {static_cast<std::int16_t>(wardenId_i), distanceY_i, posX_i, static_cast<std::int16_t>(owner_i)},
          Receivers::others, Caching::addToRoomCache);
}

void MultiSpawn::OnNetEvent_ForcePosition(const Rooms::EventData& event) {
    const auto read = ReadContent<std::int16_t, float, float, std::int16_t>(event.content);
    if (!read || !Allows(event, 0) || event.sender == LocalActor()) return;
    const auto [id, distance, x, owner] = *read;
    if (!IsSide(owner) || std::abs(distance) > kFarthest || std::abs(x) > kFarthest) return;
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    if (id != kNoWarden) CatchUp(id);
    CatchUp(id);
    for (const WardenList& entry : wardenList) {
        if (id == kNoWarden && entry.warden) SetWalking(*entry.warden, true);
        GameObject* ground = entry.wardenID == id && entry.warden ? GroundOf(*entry.warden) : nullptr;
        if (!ground || entry.wardenOwner != owner) continue;
        entry.warden->SetActive(true);
        const GameObject& start = owner == LocalActor() ? *battle.myWardenStart : *battle.myOpponentWardenStart;
        // Wardens walk down their ground, from its entry to its base.
        const float startY = (ground->ToWorld().Inverse() * start.Position()).y;
        entry.warden->SetPosition(ground->ToWorld() * Vec2{x, startY - distance});
        SetWalking(*entry.warden, true);
    }
    SetTreesShooting(defendingTreeList, true);
}
