#pragma once

#include "platform/scene.h"

// The defeat screen: the objects that make it up, shown together.
class Defeat : public Component {
public:
    std::vector<Ref<GameObject>> objectToShow;

    void ShowDefeat(bool show_i);

private:
    void Start() override;
};
