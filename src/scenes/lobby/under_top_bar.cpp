#include "scenes/lobby/under_top_bar.h"

#include "frontend/menus/ratio_adapter.h"
#include "scenes/widgets/basics.h"

GameObject& UnderTheTopBar(GameObject& screen) {
    constexpr float kTallScreenGrowth = 50;  // of the top bar
    struct Made {
        Ref<GameObject> room;  // null again once its scene has gone
    };
    Ref<GameObject>& room = PerEngine<Made>().room;
    if (room) return *room;
    room = AddBox(screen, "UnderTopBar", Place::Fill());
    auto& adapter = room->Add<RatioAdapter>();
    adapter.topPanel = room->RectOrNull();
    adapter.PosYtoAdd = kTallScreenGrowth;
    return *room;
}
