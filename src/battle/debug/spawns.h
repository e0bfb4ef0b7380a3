#pragma once

#include <memory>

#include "battle/debug/enemy_data.h"
#include "multiplayer/events/room_link.h"

// A developer's tool, which no scene of the game makes, for trying the room's custom types: the Return key sends the
// local prototype to every board of the room, and each keeps the last one it received. Its object carries the view that
// the call goes through.
class Spawns : public Component {
public:
    EnemyData localEnemyData;
    std::optional<EnemyData> remoteEnemyData;
    std::shared_ptr<RoomLink> link;

    void SpawnGO(const EnemyData& data) { remoteEnemyData = data; }

private:
    void Start() override;
    void Update() override;

    Ref<NetView> view_;
};
