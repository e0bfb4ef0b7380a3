/*
 * Scales the event system's drag threshold with the screen's density, on waking or on request.
 */
#include "frontend/menus/scroller_limit.h"

#include "platform/device.h"
#include "platform/log.h"

void ScrollerLimit::Awake() {
    if (!eventSystem) eventSystem = Get<EventSystem>();
    if (runOnAwake) UpdatePixelDrag(Device::Dpi());
}

void ScrollerLimit::UpdatePixelDrag(float screenDpi) {
    if (!eventSystem) {
        Log::Warning(
            "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
        return;
    }
    // With the default references, 320 dpi gives 8 * 3.2 = 25.6, rounded to 26 pixels.
    eventSystem->pixelDragThreshold = RoundToInt(referencePixelDrag * (screenDpi / referenceDPI));
}
