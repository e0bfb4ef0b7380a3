#pragma once

#include "platform/graphics.h"

// One cell of a ground's build grid, or of the footprint that shows green or red under a tree being placed.
class GridBox : public Component {
public:
    int gridOwner = 0;
    int gridBoxRef = 0;
    bool towerDetectBehaviour = false;  // a ground cell that hides under footprints
    Color gridColor;

    bool lockGridBox = false;    // taken by a grown tree
    Ref<GridBox> groundGridBox;  // under a locked footprint cell

    void ChangeColor(float r, float g, float b, float a) { Paint({r, g, b, a}); }
    void Paint(Color color) { Get<SpriteRenderer>()->color = color; }
    void ColorManagement();

private:
    void OnTriggerEnter(Collider& other) override { Count(other, 1); }
    void OnTriggerExit(Collider& other) override { Count(other, -1); }
    void Count(Collider& other, int change);
    bool IsGround() const;

    // Counted rather than flagged: a cell that moves meets its next neighbour in the step in which it leaves the last.
    int collisions_ = 0;  // obstacles on a footprint cell, footprints on a ground cell
    int groundCollisions_ = 0;
};
