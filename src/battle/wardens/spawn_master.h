#pragma once

#include <map>

#include "battle/wardens/send_queue.h"

class MultiSpawn;
class MyGroundPlayer;
class WarAchievement;

// Both sides' send queues in a battle that is played on one device.
class SpawnMaster : public Component {
public:
    std::vector<const EnnemyData*> wardenDatasArray;
    Ref<WarAchievement> warAchievement;  // online: counts the own wardens released
    Ref<MultiSpawn> multiSpawn;          // online: it learns of every warden released
    Ref<MyGroundPlayer> myGroundPlayer;  // online: counts the own wardens released

    SendQueue wardenQueue;
    SendQueue opponentWardenPrep;

    // The local player's wardens are paid for here, the opponent's by whoever sends them.
    void AddToWardenQueue(int numbToSpawn_i, int playerID_i, WardenCode wardenCode_i, int bonusLife_i);
    // Paid by nobody, as the defence mode's waves are.
    void QueueWave(int numbToSpawn_i, int playerID_i, WardenCode wardenCode_i, int bonusLife_i);
    // A warden already numbered, behind the others of its side.
    void Enqueue(const WardenPrep& warden);
    const EnnemyData* SearchWardenData(WardenCode wardenCode_i) const;
    // Lets that warden out at once, and all who wait before it in its queue; false when no queue holds it.
    bool ReleaseUpTo(int wardenUniqueID);

private:
    void Update() override;
    void Queue(int numbToSpawn_i, int playerID_i, WardenCode wardenCode_i, int bonusLife_i, bool paid);
    void Release(const WardenPrep& prep);

    std::map<std::pair<int, WardenCode>, int> wardenCount_;  // by owner and code
};
