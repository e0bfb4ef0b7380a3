#pragma once

#include "multiplayer/events/multi_spawn.h"
#include "scenes/battle/battle_scene.h"

// Makes a built battle one that two players share through the room: its "==Mutl Spawn==" object, with the warden
// buttons and tree cards of every kind, and the battle's components switched to the room's events. Income then waits
// for the master's signal.
MultiSpawn& AddRoomEvents(BattleScene& battle);

// Switches a battle with room events to the remote-call mode: its trees are made over the network and grow, rise and
// shoot through calls; its wardens, bases and income stay with the room's events.
void UseRemoteCalls();
