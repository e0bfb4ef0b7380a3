#pragma once

#include "platform/ui.h"

// The arrow that rises from a warden button with the number of wardens chosen.
class CreepArrow : public Component {
public:
    Ref<RectTransform> arrowBody;
    Ref<Label> spawnValTxt;

    void ShowWardenToSpawn(const RectTransform& wardenUI_i, int toSpawnNumb_i);
    void HideArrowWarden() { gameObject().SetPosition({-999, -999}); }

private:
    void Start() override;

    Vec2 initLocalScale;
};
