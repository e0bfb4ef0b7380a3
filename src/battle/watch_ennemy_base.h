#pragma once

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/ui.h"

class RatioAdapter;
class UIclose;
class UItrash;

// The button that moves the camera to the opponent's ground and back.
class WatchEnnemyBase : public Component {
public:
    static constexpr auto kObjectName = "WatchEnnemy";

    Ref<Camera> cameraPlayer;
    Ref<GameObject> cameraEnnemy;  // stands where the camera goes
    Ref<RatioAdapter> ratioAdapter;
    Ref<Label> mainTxt;
    AudioClip UIclic;         // at every press, the tutorial's too
    bool useNetwork = false;  // the button waits for `StartInitNetwork`
    Ref<UIclose> uiClose;
    Ref<UItrash> uItrash;

    Vec2 cameraPlayerPosition;
    Vec2 cameraEnnemyPosition;
    bool watchingEnnemy = false;
    bool watchClic = false;  // for two seconds after a press

    void StartInitNetwork();
    void ChangeCameraLocation();
    // Only from the own view.
    void CameraEnnemyPosition();
    void CameraPlayerPosition();

private:
    void Start() override;
    Routine NotePress();

    Ref<AudioSource> audioSource;
};
