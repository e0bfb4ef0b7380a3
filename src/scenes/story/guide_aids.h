#pragma once

#include "scenes/balance/story_guide.h"
#include "scenes/battle/battle_scene.h"

// The teaching pictures of a guided level, hidden until a step shows them, and the focus mask.
struct GuideAids {
    Ref<GameObject> buildHand;
    Ref<GameObject> sendHand;
    Ref<GameObject> incomeExplainer;
    Ref<GameObject> mask;

    Ref<GameObject> Of(GuideAid aid) const;
};

GuideAids AddGuideAids(const BattleScene& battle, GameObject& screen);
