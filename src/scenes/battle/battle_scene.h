#pragma once

#include "battle/building/open_tower_list.h"
#include "battle/sparthen.h"
#include "scenes/battle/ground.h"

// What sets one battle apart from another.
struct BattleSetup {
    GroundType groundType = GroundType::full;
    int ownerId = 1;  // of the local side
    int lives = 15;
    int opponentLives = 15;
    float startSparthen = 20;
    int incomeSeconds = 10;
    bool wardenPanel = true;
    bool spellPanel = false;
};

// The parts of a built battle that a scene goes on from.
struct BattleScene {
    BattleSetup setup;
    Ground mine;
    Ground theirs;
    Ref<PlayerInfo> info;
    Ref<GameObject> ui;   // holds the screen's canvas and the panels that stand in the world
    Ref<GameObject> hud;  // the screen's canvas
    Ref<Sparthen> wallet;
    Ref<Label> message;  // the line in the middle of the screen
    Ref<OpenTowerList> cardBar;
};

// Everything that every battle has: both grounds, the card bar, the wallet, the clock and the two endings.
BattleScene BuildBattle(const BattleSetup& setup);
