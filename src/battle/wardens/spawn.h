#pragma once

#include "platform/audio.h"
#include "platform/ui.h"
#include "profile/cards/ennemy_data.h"

// A warden button: dragged upward it chooses up to ten wardens, and released it sends as many as the wallet pays for.
class Spawn : public Component, public PointerListener {
public:
    const EnnemyData* ennemyData = nullptr;
    float refillCoolDown = 1;  // seconds before it can send again
    Ref<Image> cdImage;
    Ref<GameObject> panelZoomCreep;  // below the button; shown while it is held still
    Template skeletonGraphic;        // rises from the button after a send
    AudioClip UIclic;

    // For the tutorial.
    bool spawnClick = false;
    bool spawnSent = false;

    void OnPointerDown(const PointerEvent&) override;

private:
    void Start() override;
    void Update() override;
    void FillLabels();
    void Choose();
    void Send();
    void StartCoolDown();
    void CoolDown();
    Routine RiseFigure();

    Ref<AudioSource> audioSource;
    int bonusLife = 0;
    bool buttonPressed = false;
    Vec2 touchPos;
    float clickDuration = 0;
    int numbToSpawn = 0;
    bool initCoolDown = true;  // the cool-down runs
    float currentCooldown = 0;
};
