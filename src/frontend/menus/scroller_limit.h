#pragma once

#include "platform/ui/pointer.h"

// Makes a drag begin after the same length of travel on screens of every density.
class ScrollerLimit : public Component {
public:
    Ref<EventSystem> eventSystem;  // the one on its own object unless set
    int referenceDPI = 100;
    float referencePixelDrag = 8;
    bool runOnAwake = true;

    void UpdatePixelDrag(float screenDpi);

private:
    void Awake() override;
};
