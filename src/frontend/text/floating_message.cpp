/*
 * Moves a message in a straight line for two seconds and then destroys it, in whichever
 * coordinates suit the object.
 */
#include "frontend/text/floating_message.h"

#include "platform/ui/image.h"

namespace {
constexpr float kRiseSeconds = 2;
}

Routine FloatingMessage::Rise(Ref<GameObject> message, float height) {
    const Ref<RectTransform> rect = message->RectOrNull();
    const Vec2 start = rect ? rect->AnchoredPosition() : message->Position();
    // Something else may destroy the message while the routine waits for a frame, so it is tested
    // before each step.
    for (Span rise(kRiseSeconds); message && rise.Advance();) {
        const Vec2 place = Lerp(start, start + Vec2{0, height}, rise.Fraction());
        if (rect) {
            rect->SetAnchoredPosition(place);
        } else {
            message->SetPosition(place);
        }
        co_await NextFrame();
    }
    Destroy(message);
}

void FloatingMessage::ShowImage(GameObject& object) {
    if (const auto image = object.GetInChildren<Image>()) image->SetEnabled(true);
}
