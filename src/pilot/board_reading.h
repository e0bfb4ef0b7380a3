#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

// The state of the current engine's battle. Cells and positions are in the coordinates of the ground that they lie on,
// so two boards of one battle compare directly. Outside a battle both functions throw `DriverError`.
struct BoardReading {
    struct Base {
        int owner;
        int lives;
        bool operator==(const Base&) const = default;
    };
    struct Tree {
        int owner;
        std::string code;
        int level;   // from 0
        int column;  // of its lower left cell
        int row;
        auto operator<=>(const Tree&) const = default;
    };
    struct Warden {
        int owner;
        std::string code;
        int id;
        float health;
        Vec2 pos;
    };

    static BoardReading Take();

    int me = 0;
    float time = 0;
    float sparthen = 0;
    // Each sorted by owner first.
    std::vector<Base> bases;
    std::vector<Tree> trees;
    std::vector<Warden> wardens;
};

// The screen points of a tree whose lower left cell is that of the own grid: its centre, and where to release a dragged
// card to grow it.
Vec2 TreePoint(int column, int row);
Vec2 AimPoint(int column, int row);
