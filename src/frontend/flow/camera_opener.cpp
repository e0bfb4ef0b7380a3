/*
 * Runs one routine that fades a black image to clear and narrows the camera's view over the same
 * two seconds.
 */
#include "frontend/flow/camera_opener.h"

#include "platform/graphics/camera.h"

namespace {
constexpr float kOpeningSeconds = 2;
constexpr float kFarSize = 9;
}  // namespace

Routine CameraOpener::Open() {
    panelEndOpener->gameObject().SetActive(true);
    const Ref<Camera> camera = Camera::Main();
    // Read before the loop overwrites it, since this is the size at which the zoom must end.
    const float ownSize = camera->orthographicSize;
    for (Span opening(kOpeningSeconds); opening.Advance();) {
        panelEndOpener->color = Lerp(kBlack, kClear, opening.Fraction());
        camera->orthographicSize = Lerp(kFarSize, ownSize, opening.Fraction());
        co_await NextFrame();
    }
    panelEndOpener->gameObject().SetActive(false);
}
