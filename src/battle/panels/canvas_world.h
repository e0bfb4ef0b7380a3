#pragma once

#include "platform/scene.h"

// A panel that stands in the world, and is hidden by being moved far away.
class CanvasWorld : public Component {
public:
    static constexpr Vec2 kHiddenPosition{-999, -99};

    bool hideOnPlay = false;
    Vec2 initPos;
    bool anchoredUI = false;   // `initPos` is an anchored position
    bool forceShowUI = false;  // puts `ButtonShowUI` above the panel at the start
    Ref<GameObject> ButtonShowUI;

    bool CanvasIsActivate = false;

    void ShowUI(bool showState);
    void OpenAt(Vec2 position);
    void Close();

private:
    void Start() override;
    Routine HideSoon();
};
