/*
 * Stops the board while a player is away and starts it again with both boards in step. Freeze
 * switches off walking and shooting. UnFreeze restarts this board and tells the other one each
 * warden's place on its ground, followed by a closing event that carries kNoWarden.
 * OnNetEvent_ForcePosition puts the wardens in those places and sets them walking, so the events
 * alone can restart a frozen board.
 */
#include "multiplayer/events/multi_spawn.h"
#include "multiplayer/events/multi_spawn_shared.h"

#include "battle/player_info.h"
#include "battle/trees/aim_and_shoot.h"
#include "battle/wardens/creep_stats.h"
#include "battle/wardens/life_system.h"
#include "battle/wardens/spawn.h"
#include "multiplayer/calls/net_tree.h"
#include "multiplayer/events/net_content.h"
#include "multiplayer/events/room_event_codes.h"
#include "opponent/bot_chat_noir.h"
#include "platform/log.h"
#include "platform/pathfinding.h"

using namespace multi_spawn;

// --- Freeze, and the positions that end it

// Those of the remote-call mode too, which no event lists.
void MultiSpawn::SetTreesShooting(std::vector<DefendingTreeList>& trees, bool shooting) {
    // Weapons switched off here also ignore shot events, since OnNetEvent_OkShoot skips a disabled
    // one.
    for (const DefendingTreeList& tree : trees) {
        if (AimAndShoot* weapon = tree.DefendingTrees ? tree.DefendingTrees->Get<AimAndShoot>() : nullptr)
            weapon->SetEnabled(shooting);
    }
    NetTree::SetAllShooting(shooting);
}

namespace {

void SetWalking(GameObject& warden, bool walking) {
    // A warden may lack either component, so each is switched only where it is found.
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
        // Without a ground there are no shared coordinates to tell the place in, so the warden is
        // passed over.
        GameObject* ground = entry.warden ? GroundOf(*entry.warden) : nullptr;
        if (!ground) continue;
        entry.warden->SetActive(true);
        const GameObject& start =
            entry.wardenOwner == LocalActor() ? *battle.myWardenStart : *battle.myOpponentWardenStart;
        const Affine toGround = ground->ToWorld().Inverse();
        // The distance runs along the ground's y from the warden's start: a start at 10 and a
        // warden at 4 give 6, and the other board works back from its own start, 10 - 6 = 4.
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
    // A board drops its own positions, should the room play them back.
    if (!read || !Allows(event, 0) || event.sender == LocalActor()) return;
    const auto [id, distance, x, owner] = *read;
    if (!IsSide(owner) || std::abs(distance) > kFarthest || std::abs(x) > kFarthest) return;
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    // The release comes before the loop, since it may add to wardenList, which must not grow while
    // it is walked.
    if (id != kNoWarden) CatchUp(id);
    for (const WardenList& entry : wardenList) {
        // The closing event names no warden, so it sets them all walking and moves none.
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
    // Every accepted position, not just the closing event, lets the trees shoot again.
    SetTreesShooting(defendingTreeList, true);
}
