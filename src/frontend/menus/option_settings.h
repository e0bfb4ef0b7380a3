#pragma once

#include <string>

#include "platform/scene/component.h"

// Keeps the choice of its object's dropdown, the kind of battle to launch, in the preferences.
class OptionSettings : public Component {
public:
    static constexpr auto kBattleOptions = "battleOptions";

    // The choice as last saved.
    int value = 0;
    std::string valueString;

    void SaveDropDownOption();

private:
    void Start() override;
};
