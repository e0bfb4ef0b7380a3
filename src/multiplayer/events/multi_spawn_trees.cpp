/*
 * Keeps the trees of both players alike on the two boards and carries out the shots that the
 * master orders. The owner's board tells of its tree through a RE_ method; the other finds the
 * tree in defendingTreeList by id, checks that the sender owns it and repeats the change. Growing
 * has to come first, since an upgrade, trash or shot for an unlisted id changes no tree.
 */
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/events/multi_spawn_shared.h"

#include "battle/building/choose_tower.h"
#include "battle/grid/grid_vorl.h"
#include "battle/layers.h"
#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/trees/select_place.h"
#include "battle/wardens/life_system.h"
#include "battle/wardens/spawn.h"
#include "multiplayer/events/batch_numbering.h"
#include "multiplayer/events/net_content.h"
#include "multiplayer/events/room_event_codes.h"
#include "platform/log.h"
#include "platform/pathfinding.h"

using namespace multi_spawn;

// --- Trees, which their owners tell of

void MultiSpawn::RE_IwantToGrow(int ownerId_i, TreeCode treeCode_i, int treeID, Vec3 treePos_i, GameObject& tree,
                                int bonusDmg_i) {
    Log::Info("Multispawn passing an order to grow a tree with a bonusdmg :", bonusDmg_i);
    Raise(
        RoomEvent::kIGrowTree,
        {static_cast<std::uint8_t>(ownerId_i), static_cast<std::uint8_t>(treeCode_i), static_cast<std::int16_t>(treeID),
         treePos_i, static_cast<std::uint8_t>(std::clamp(bonusDmg_i, 0, kLargestByte))},
        Receivers::others, Caching::addToRoomCache);
    // The event goes to the other board only, so the owner's board lists its tree itself, at level
    // 0.
    defendingTreeList.push_back({tree, 0, treeID});
}

void MultiSpawn::OnNetEvent_GrowTree(const Rooms::EventData& event) {
    const auto read = ReadContent<std::uint8_t, std::uint8_t, std::int16_t, Vec3, std::uint8_t>(event.content);
    if (!read) return;
    const auto [owner, code, id, position, bonusDmg] = *read;
    // The code is checked before it indexes growTreeButton. An id that does not fit the owner and
    // code counts as 0 and is refused, and one already listed is dropped, so an event heard twice
    // grows one tree.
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
    // TreeOwner reads this field, and later trash and upgrade events are checked against it.
    place.ownerId = owner;
    place.myGroundGo = battle.myOpponentGroundParent;
    place.treeId = id;
    place.useNetwork = place.methode2 = true;
    // A passive card is passed over because the weapon is used without a null test.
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
    // The tree stands here now, so the cached event is taken out of the room; a rejected event
    // returns earlier and is not erased.
    RE_eraseEventGrow(event.content);
}

void MultiSpawn::RE_eraseEventGrow(const NetValues& datas) {
    Raise(RoomEvent::kIGrowTree, datas, Receivers::others, Caching::removeFromRoomCache);
}

void MultiSpawn::RE_IwantToTrash(int treeID_i) {
    Raise(RoomEvent::kItrashTree, {static_cast<std::int16_t>(treeID_i)}, Receivers::others, Caching::addToRoomCache);
    // Only the entry goes; the tree object on this board is not touched here.
    std::erase_if(defendingTreeList, [&](const DefendingTreeList& entry) { return entry.dTiD == treeID_i; });
}

void MultiSpawn::OnNetEvent_TrashTree(const Rooms::EventData& event) {
    const auto read = ReadContent<std::int16_t>(event.content);
    if (!read) return;
    const int id = std::get<0>(*read);
    const int owner = TreeOwner(id);
    // An owner of 0 means no listed tree, as when a trash event is heard twice. The local player's
    // own trees are never removed by an event.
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
        // Each listed tree must carry a SelectPlace, as it is read without a test. An entry whose
        // object is gone counts as not listed.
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
            // The level is an index into towerLvlData: with 2 entries only level 1 passes. A tree
            // at level 2 ignores a late 1.
            if (level >= std::ssize(place.towerData->towerLvlData) || level <= entry.towerCurrentLvl) return;
            place.SetLevel(level);
            entry.towerCurrentLvl = level;
        });
}

// --- Shots, which the master orders

void MultiSpawn::RE_Shoot(int treeID_i, int wardenID_i) {
    // The master does not fire here: its own board shoots when this event arrives, as the other
    // one does.
    Raise(RoomEvent::kShoot, {static_cast<std::int16_t>(treeID_i), static_cast<std::int16_t>(wardenID_i)},
          Receivers::all, Caching::addToRoomCache);
    Log::Debug("THE MASTER CLIENT ORDERS US TO SHOOT");
}

void MultiSpawn::OnNetEvent_OkShoot(const Rooms::EventData& event) {
    const auto read = ReadContent<std::int16_t, std::int16_t>(event.content);
    if (!read || !Allows(event, 0)) return;
    const auto [treeId, wardenId] = *read;
    Log::Debug("THE MASTER CLIENT ORDERS US TO SHOOT");
    // The target may still be queued here, and the loops below find only listed wardens.
    CatchUp(wardenId);
    for (const DefendingTreeList& tree : defendingTreeList) {
        AimAndShoot* weapon =
            tree.dTiD == treeId && tree.DefendingTrees ? tree.DefendingTrees->Get<AimAndShoot>() : nullptr;
        // Freeze disables the weapons, so an order that comes while they are off is dropped, not
        // kept for later.
        if (!weapon || !weapon->Enabled()) continue;
        for (const WardenList& warden : wardenList) {
            const LifeSystem* life = warden.wardenID == wardenId ? LifeOf(warden) : nullptr;
            // A dead warden can stay listed until its death event is carried out, so it is
            // skipped.
            if (life && !life->ennemyIsDead) weapon->ShootOnEvent(*warden.warden);
        }
    }
}
