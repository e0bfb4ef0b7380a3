/*
 * Sets a warden's speed at its start and flies the airborne ones. The speed goes to CreepsMotor
 * for a flyer and to the path agent for the others.
 */
#include "battle/wardens/creep_stats.h"

#include "battle/time_elapsed.h"
#include "platform/log.h"
#include "platform/pathfinding.h"

void CreepStats::Start() {
    const bool rush = FindByType<TimeElapsed>()->currentGameStage == TimeElapsed::GameStage::stage2;
    (ennemyData->flyingUnit ? Get<CreepsMotor>()->runSpeed : Get<PathAgent>()->maxSpeed) =
        ennemyData->runSpeed * (rush ? 2 : 1);
    if (!useNetwork) return;
    theNetView = Get<NetView>();
    Log::Info("the instantiated go is :", gameObject().Name());
}

void CreepsMotor::GoToDestination() {
    if (!destination) return;
    const Vec2 from = gameObject().Position(), to = destination->Position();
    // At the destination the difference has no direction, so the last rotation is kept.
    if (from != to) gameObject().SetRotation((to - from).Angle() - 90);
    gameObject().SetPosition(MoveTowards(from, to, runSpeed * Time::DeltaTime()));
}
