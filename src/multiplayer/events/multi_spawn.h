#pragma once

#include <array>
#include <map>
#include <memory>
#include <set>

#include "multiplayer/events/defending_tree_list.h"
#include "multiplayer/events/room_link.h"
#include "multiplayer/events/warden_list.h"
#include "profile/cards/codes.h"

class ChooseTower;
class LifeSystem;
class Spawn;

// Keeps both boards of an online battle the same through room events: the master client numbers every warden batch
// and decides every shot, hit and death by damage; each player tells of their own trees and of what reached their
// base. It knows every live warden and grown tree by the id that the events carry.
class MultiSpawn : public Component {
public:
    static constexpr auto kObjectName = "==Mutl Spawn==";

    std::array<Ref<Spawn>, 8> spawnButton;           // by warden code − 1, hidden ones too
    std::array<Ref<ChooseTower>, 5> growTreeButton;  // by tree code − 1, hidden ones too
    std::shared_ptr<RoomLink> link;

    std::string wardenType;  // of the last batch, for the log
    Ref<Spawn> spawnTouse;
    Ref<ChooseTower> treeButtonToUse;
    std::vector<DefendingTreeList> defendingTreeList;
    std::vector<WardenList> wardenList;
    int opponentTotalSent = 0;  // the other player's batches, not wardens

    // Every room event of the battle comes here, and only an entitled sender's well-formed one changes anything.
    void OnNetEvent(const Rooms::EventData& event);

    void RE_IWantToSend(int playerID_i, WardenCode wardenCode_i, int wardenCount_i, int bonusLife_i, int wardenNumb_i);
    // The master's own batch for that owner, as the defence mode's waves are: numbered after all that owner's batches
    // of the code so far, and released on every board like a sent one.
    void RE_SendWave(int owner, WardenCode code, int number, int bonusLife);
    void RE_IwantToGrow(int ownerId_i, TreeCode treeCode_i, int treeID, Vec3 treePos_i, GameObject& tree,
                        int bonusDmg_i);
    void RE_IwantToTrash(int treeID_i);
    void RE_Upgrade(int treeID_i, int treeLvl_i);
    void RE_Shoot(int treeID_i, int wardenID_i);
    void RE_MasterSetLife(int wardenUniqueId_i, float newHealth);
    void RE_KillIt(int wardenUniqueId_i);
    // The test mode's pool: a dead warden of that owner comes back on every board.
    void RE_IwantToUsePool(WardenCode wardenCode_i, int wardenID_i, int playerID_i);

    // A warden that has just been released on this board.
    void Track(LifeSystem& warden);
    void ListCleaner(int wardenUniqueId_i);
    // While a player is away: the wardens stand and the trees hold their fire.
    void Freeze();
    // The board goes on, and the other one is told where every warden stands.
    void UnFreeze();

    bool IsMasterClient() const { return link && link->IsMasterClient(); }
    // The room's events drive this board: there is one, and the computer does not play.
    static bool Drives(const MultiSpawn* events);
    // Which of the two online modes a control with those switches plays in, when the room drives it at all.
    static bool RoomEvents(bool useNetwork, bool method2, const MultiSpawn* events) {
        return useNetwork && method2 && Drives(events);
    }
    static bool RemoteCalls(bool useNetwork, bool method2, const MultiSpawn* events) {
        return useNetwork && !method2 && Drives(events) && events->link;
    }

private:
    void Awake() override;
    void Update() override;
    // Deaths that a master lost with its link: whoever takes its place tells them.
    void TakeOverAsMaster();
    void CatchUp(int wardenId);

    bool Raise(std::uint8_t code, NetValues content, Rooms::Receivers receivers, Rooms::Caching caching);
    void RE_SendWarden(int playerID_i, int wardenCode_i, int batchId, int bonusLife_i, int wardenNumb_i);
    void RE_ForceWardenPosition(int wardenId_i, float distanceY_i, float posX_i, int owner_i);
    void RE_eraseEventSend(const NetValues& datas);
    void RE_eraseEventGrow(const NetValues& datas);

    void OnNetEvent_IWantToSend(const Rooms::EventData& event);
    void OnNetSendWarden(const Rooms::EventData& event);
    void OnNetEvent_UsePool(const Rooms::EventData& event);
    void OnNetEvent_ForcePosition(const Rooms::EventData& event);
    void OnNetEvent_SetLife(const Rooms::EventData& event);
    void OnNetEvent_KillIt(const Rooms::EventData& event);
    void OnNetEvent_GrowTree(const Rooms::EventData& event);
    void OnNetEvent_TrashTree(const Rooms::EventData& event);
    void OnNetEvent_OkShoot(const Rooms::EventData& event);
    void OnNetEvent_Upgrade(const Rooms::EventData& event);

    bool Allows(const Rooms::EventData& event, int owner) const;
    int LocalActor() const;
    // The first count that the next batch of that owner and code may take, on every board alike.
    int& NextCount(int owner, int code) { return nextCount_[{owner, code}]; }
    void RemoveTree(int treeID_i);
    // Whose the listed tree with that id is; 0 when none is listed.
    int TreeOwner(int treeID_i) const;
    int WardenOwner(int wardenID_i) const;
    static void SetTreesShooting(std::vector<DefendingTreeList>& trees, bool shooting);

    // The master's word on wardens that this board has not released yet, which they take when they come.
    std::map<int, float> healthOrders_;
    std::set<int> deaths_;
    bool wasMaster_ = false;
    std::map<std::pair<int, int>, int> nextCount_;
    std::map<std::pair<int, int>, int> wavesNumbered_;  // on the master, before their batches come back
};
