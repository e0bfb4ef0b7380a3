/*
 * Places and stretches the arrow above a warden button; Start records the unstretched scale, from
 * which each later stretch is worked out.
 */
#include "battle/wardens/creep_arrow.h"

#include "platform/text_format.h"

namespace {
// For each warden.
constexpr float kRise = 0.26f;
constexpr float kStretch = 0.2f;
}  // namespace

void CreepArrow::Start() {
    initLocalScale = arrowBody->gameObject().LocalScale();
    HideArrowWarden();
}

void CreepArrow::ShowWardenToSpawn(const RectTransform& wardenUI_i, int toSpawnNumb_i) {
    // Five wardens lift it by 1.3 and lengthen the body by 1.0.
    gameObject().SetPosition(wardenUI_i.gameObject().Position() + Vec2{0, toSpawnNumb_i * kRise});
    arrowBody->gameObject().SetLocalScale(initLocalScale + Vec2{0, toSpawnNumb_i * kStretch});
    spawnValTxt->text = Text('x', toSpawnNumb_i);
}
