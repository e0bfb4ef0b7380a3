#pragma once

#include <string>

#include "platform/ui/label.h"

// The place, on a canvas or in the world, where short messages pop up, rise and vanish.
class SystemInfoTxt : public Component {
public:
    Template textToDisplayPrefab;  // with a label on it or, in the world, below it
    bool popImg = false;           // on a canvas, a message also shows the image at or below this object
    bool world = false;

    // The last message.
    Ref<Label> textToDisplay;
    Ref<GameObject> newSysInfo;

    void UpdateText(std::string txtToDisplay_i);

private:
    void Start() override;
    void PopOnCanvas();
};
