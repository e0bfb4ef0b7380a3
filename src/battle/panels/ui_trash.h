#pragma once

#include "battle/grid/grid_vorl.h"
#include "platform/audio.h"

class MultiSpawn;

// Removes a tree, grown or still being placed. Nothing is given back for it.
class UItrash : public Component {
public:
    AudioClip trashSound;

    Ref<GameObject> selectedTower;
    Ref<GridVorl> mapGridVorl;
    Ref<MultiSpawn> multiSpawn;  // online: a grown tree goes from the other board too
    bool uitrashclic = false;    // a tree has been removed; the tutorial clears it

    void TowerToDestroy();

private:
    void Start() override;
};
