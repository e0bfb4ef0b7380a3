#pragma once

#include <vector>

#include "platform/ui/rect_transform.h"

// Opens one list of panels and closes another.
class MenuNav : public Component {
public:
    std::vector<Ref<RectTransform>> panelToOpen;
    std::vector<Ref<RectTransform>> panelToClose;
    bool hideShow = false;    // moves the panels on and off the screen instead of switching them on and off
    bool forceAdapt = false;  // with `hideShow`, a panel comes back through its `RatioAdapter`

    void OpenPanel();
    void ClosePanel();
};
