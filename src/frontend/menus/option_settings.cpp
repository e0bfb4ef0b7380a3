/*
 * Shows the stored choice when it starts and writes the current one back under the same key.
 */
#include "frontend/menus/option_settings.h"

#include "platform/preferences.h"
#include "platform/ui/dropdown.h"

void OptionSettings::Start() {
    Get<Dropdown>()->SetValue(Preferences::GetInt(kBattleOptions));
}

void OptionSettings::SaveDropDownOption() {
    const Ref<Dropdown> dropdown = Get<Dropdown>();
    value = dropdown->Value();
    valueString = dropdown->options.at(value);
    // Only the index is stored, so reordering the options changes what a saved choice means.
    Preferences::SetInt(kBattleOptions, value);
}
