/*
 * Spaces out waiting wardens and puts them on the field. SendQueue only decides whose turn it is;
 * ReleaseWarden builds the object, aims it at the enemy base and fills in its life. It returns
 * that life so the caller can set what is left, such as the counter or the room.
 */
#include "battle/wardens/send_queue.h"

#include "battle/base/zivozud_life.h"
#include "battle/layers.h"
#include "battle/player_info.h"
#include "battle/wardens/creep_stats.h"
#include "platform/pathfinding.h"

std::optional<WardenPrep> SendQueue::Next(float seconds) {
    // The countdown runs only past the first test. From 0.45, steps of 0.2 leave 0.25, then 0.05,
    // then go below zero, so the third call releases.
    if (waiting.empty() || (wait_ -= seconds) > 0) return std::nullopt;
    // Starts afresh without carrying the overshoot, so a long frame lets out one warden, not
    // several.
    wait_ = kSpacingSeconds;
    const WardenPrep first = waiting.front();
    waiting.pop_front();
    return first;
}

LifeSystem& ReleaseWarden(const WardenPrep& warden, Vec2 start, GameObject& folder) {
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    const bool mine = warden.ownerId == battle.ownerId;
    GameObject& object = Instantiate(warden.card->ennemyGO, start, 0, &folder);
    object.SetName(Text(warden.card->wardenName, warden.wardenUniqueID));
    object.SetLayer(Layer::OfWardens(warden.ownerId));

    auto& stats = object.Add<CreepStats>();
    stats.ennemyData = warden.card;
    // A warden crosses the ground of the side it attacks, so its owner picks the opposite ground
    // and base.
    stats.parent = mine ? battle.myOpponentGroundParent : battle.myGroundParent;
    GameObject& base = (mine ? battle.myOpponentZivozudLife : battle.myZivozudLife)->gameObject();
    object.SetRotation((base.Position() - start).Angle() - 90);
    if (warden.card->flyingUnit) {
        object.Get<CreepsMotor>()->destination = base;
    } else {
        object.Get<PathAgent>()->graphIndex = mine ? Graph::kTheirs : Graph::kMine;
        object.Get<PathAgent>()->target = base;
    }

    LifeSystem& life = *object.GetInChildren<LifeSystem>();
    life.ownerId = warden.ownerId;
    life.bonusLife = warden.bonusLife;
    // The record keeps the starting point, where Revive later puts the warden back.
    life.spawnPrefabStruc =
        std::make_shared<SpawnPrefabStruc>(SpawnPrefabStruc{warden.ownerId, warden.wardenUniqueID, object, start});
    return life;
}

LifeSystem& ReleaseWarden(const WardenPrep& warden) {
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    return warden.ownerId == battle.ownerId
               ? ReleaseWarden(warden, battle.myWardenStart->Position(), *battle.mySpawnFile)
               : ReleaseWarden(warden, battle.myOpponentWardenStart->Position(), *battle.myOpponentSpawnFile);
}
