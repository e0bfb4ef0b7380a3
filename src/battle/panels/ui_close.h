#pragma once

#include "platform/scene.h"

class UIUpgrade;

// The game's general close button.
class UIclose : public Component {
public:
    std::vector<Ref<GameObject>> targetUI;
    bool setActiveFalse = false;  // deactivates them instead of moving them away
    bool controlled = false;      // another component calls it, so it does not follow a button
    bool linkToTree = false;      // it closes the tree panel, which is its first target
    Ref<UIUpgrade> treeSelected;

    bool close = false;  // it has closed its panels

    void ClosePanel();
    // If it is open.
    static void CloseTreePanel();
    static bool TreePanelOpen();

private:
    void Start() override;
};
