#pragma once

#include "platform/graphics/sprite.h"
#include "platform/ui/canvas.h"

// A picture that fills its rectangle. One with nine-slice borders keeps them at their size.
class Image : public Graphic {
public:
    enum class Fill { fromLeft, fromBottom, clockwise, anticlockwise };

    explicit Image(Sprite picture = {}) : sprite(picture) {}

    Sprite sprite;
    float sliceScale = 1;
    bool preserveAspect = false;
    Fill fill = Fill::fromLeft;
    float fillAmount = 1;

    void Draw(Painter& painter) override;
};
