#pragma once

#include "platform/graphics.h"

// Draws a tree's range.
class LineCircleRenderer : public Component {
public:
    int segments = 50;
    float xradius = 5;  // in the tree's own space
    float yradius = 5;

    void ShowRange(bool canSHowRange_i, float range, float scale);
    void CreatePoints();
};
