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
    // Online: a grown tree goes from the other board too, in the room-event mode (`method2`) through its event, in
    // the remote-call mode through the network that made it.
    bool useNetwork = false;
    bool method2 = false;
    Ref<MultiSpawn> multiSpawn;
    bool uitrashclic = false;  // a tree has been removed; the tutorial clears it

    void TowerToDestroy();

private:
    void Start() override;
};
