/*
 * Numbers the wardens of both sides, keeps them in one waiting line per side and puts them on the
 * field. A batch passes through Queue, which pays and numbers, then Enqueue, which picks the line
 * by owner. Update then asks both lines each frame whether a warden is due and hands it to
 * Release. ReleaseUpTo takes the same last step without waiting for the spacing.
 */
#include "battle/wardens/spawn_master.h"

#include "battle/layers.h"
#include "battle/player_info.h"
#include "battle/sparthen.h"
#include "battle/wardens/creep_counter.h"
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/setup/my_ground_player.h"
#include "services/war_achievement.h"

// The search reads the code through each pointer, so the array must hold no null entry. An unknown
// code gives null.
const EnnemyData* SpawnMaster::SearchWardenData(WardenCode wardenCode_i) const {
    const auto found = std::ranges::find(wardenDatasArray, wardenCode_i, &EnnemyData::wardenCode);
    return found == wardenDatasArray.end() ? nullptr : *found;
}

void SpawnMaster::AddToWardenQueue(int numbToSpawn_i, int playerID_i, WardenCode wardenCode_i, int bonusLife_i) {
    Queue(numbToSpawn_i, playerID_i, wardenCode_i, bonusLife_i, true);
}

void SpawnMaster::QueueWave(int numbToSpawn_i, int playerID_i, WardenCode wardenCode_i, int bonusLife_i) {
    Queue(numbToSpawn_i, playerID_i, wardenCode_i, bonusLife_i, false);
}

void SpawnMaster::Queue(int numbToSpawn_i, int playerID_i, WardenCode wardenCode_i, int bonusLife_i, bool paid) {
    const EnnemyData* card = SearchWardenData(wardenCode_i);
    const bool mine = playerID_i == PlayerInfo::playerInfo->ownerId;
    // With no card for the code the loop never starts, so nothing is paid, numbered or queued.
    for (int sent = 0; card && sent < numbToSpawn_i; ++sent) {
        if (mine && paid)
            FindByType<Sparthen>()->SpendSparthen(static_cast<int>(card->creepCost), static_cast<int>(card->income),
                                                  true);
        // The count starts at 0 and rises before use, so an owner's first warden of a kind is
        // number 1.
        const int id = JoinedId(playerID_i, static_cast<int>(wardenCode_i), ++wardenCount_[{playerID_i, wardenCode_i}]);
        Enqueue({playerID_i, card, id, bonusLife_i});
    }
}

// The player's count of wardens out takes each own one as it is queued.
void SpawnMaster::Enqueue(const WardenPrep& warden) {
    const bool mine = warden.ownerId == PlayerInfo::playerInfo->ownerId;
    (mine ? wardenQueue : opponentWardenPrep).waiting.push_back(warden);
    if (mine) FindByType<CreepCounter>()->UpdateCurrentWarden(1);
}

void SpawnMaster::Update() {
    if (const auto own = wardenQueue.Next(Time::DeltaTime())) Release(*own);
    if (const auto theirs = opponentWardenPrep.Next(Time::DeltaTime())) Release(*theirs);
}

void SpawnMaster::Release(const WardenPrep& prep) {
    LifeSystem& warden = ReleaseWarden(prep);
    if (multiSpawn) multiSpawn->Track(warden);
    if (prep.ownerId != PlayerInfo::playerInfo->ownerId) return;
    warden.creepCounter = FindByType<CreepCounter>();
    if (warAchievement) warAchievement->AddToWardenCount(static_cast<int>(prep.card->wardenCode));
    if (myGroundPlayer) ++myGroundPlayer->totalSent;
}

bool SpawnMaster::ReleaseUpTo(int wardenUniqueID) {
    for (SendQueue* queue : {&wardenQueue, &opponentWardenPrep}) {
        auto& waiting = queue->waiting;
        const auto found = std::ranges::find(waiting, wardenUniqueID, &WardenPrep::wardenUniqueID);
        if (found == waiting.end()) continue;
        // The due wardens are copied out before the erase invalidates the iterators. With A, B and
        // C waiting and B asked for, A and B leave in that order and C stays.
        const std::vector<WardenPrep> due(waiting.begin(), std::next(found));
        waiting.erase(waiting.begin(), std::next(found));
        for (const WardenPrep& prep : due) Release(prep);
        return true;
    }
    return false;
}
