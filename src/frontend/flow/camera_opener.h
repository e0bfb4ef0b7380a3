#pragma once

#include "platform/ui/image.h"

// Opens a scene: out of black, while the camera closes in from afar.
class CameraOpener : public Component {
public:
    Ref<Image> panelEndOpener;

private:
    void Start() override { StartRoutine(Open()); }
    Routine Open();
};
