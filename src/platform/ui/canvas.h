#pragma once

#include "platform/graphics/drawable.h"
#include "platform/ui/rect_transform.h"

struct Brush;

// Draws the tree below it as one piece, parents before children. A canvas inside another sorts by itself.
class Canvas final : public Drawable {
public:
    static constexpr float kWidth = 800;

    enum class Space {
        screen,  // stands before the camera and fills the view: `kWidth` wide, as tall as the window makes it
        world,   // stays where its object is
    };

    explicit Canvas(Space space = Space::screen) : space_(space) { sortingLayer = SortingLayer::Interface; }

    // The engine calls it around each frame; a builder may, to know the canvas's size early.
    void FitToScreen();
    void Draw(Painter&) override {}

private:
    void Awake() override { FitToScreen(); }
    bool SortsByItself() const override { return true; }

    Space space_;
};

// A drawable that fills its object's rectangle and can stop the pointer.
class Graphic : public Drawable {
public:
    bool raycastTarget = true;

    Rect Box() const;
};

// A component that changes how its object and all below it on the canvas are drawn.
class BrushModifier {
public:
    // `view` maps the world to the screen.
    virtual void Modify(Brush& view) const = 0;

protected:
    ~BrushModifier() = default;
};
