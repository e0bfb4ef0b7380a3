#pragma once

#include "platform/scene.h"

// The defeat screen.
class Defeat : public Component {
public:
    std::vector<Ref<GameObject>> objectToShow;

    void ShowDefeat(bool show_i) {
        for (GameObject* object : objectToShow) object->SetActive(show_i);
    }
};
