#pragma once

#include "platform/color.h"
#include "platform/graphics/material.h"
#include "platform/scene/component.h"

class Painter;

// From back to front.
enum class SortingLayer { Background, Default, Foreground, Interface };

// A component that shows while it runs. Under a canvas it is drawn in the order of the tree; elsewhere by its sorting
// layer, then its order, then its age.
class Drawable : public Component {
public:
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;
    Color color;
    Material material;

    // The painter is set to the object's own space and already carries `color`.
    virtual void Draw(Painter& painter) = 0;

protected:
    void OnEnable() override { Register(); }
    void OnDisable() override { Register(); }
    void OnParentChanged() override { Register(); }

private:
    virtual bool SortsByItself() const;
    void Register();

    bool registered_ = false;
};
