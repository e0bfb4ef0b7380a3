#pragma once

#include "platform/ui/rect_transform.h"

enum class UIRatioAdapter { top, bottom };

// Adapts a top or a bottom bar, once, to a screen taller than 16:9.
class RatioAdapter : public Component {
public:
    Ref<RectTransform> topPanel;  // the bar, whichever it is
    UIRatioAdapter uiAdapter = UIRatioAdapter::top;
    bool Add = false;            // a top bar grows instead of having its top edge lowered
    bool adaptToBottom = false;  // `ForceAdapt` also widens the bar
    float PosYtoAdd = 0;

    bool ratioIsAdapt = false;

    // Brings the bar back after it was moved away.
    void ForceAdapt();

private:
    void Start() override;
    void GrowTopBar();
    void LowerTopBar();
    void RaiseBottomBar();
    void Widen(float raise);

    float offSetMinY = 0;
    float offSetMaxY = 0;
    float currentYpos = 0;
};
