/*
 * Builds the options dialog, inactive, as one column: volume, battle choice, then the links. The
 * number of links is read first, because the dialog's height depends on it.
 */
#include "scenes/lobby/options_dialog.h"

#include <cmath>

#include "frontend/audio/sound_controller.h"
#include "frontend/menus/option_settings.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/audio.h"
#include "scenes/widgets/dialog.h"
#include "scenes/widgets/links.h"

namespace {

constexpr Vec2 kRowSize{600, 70};
constexpr float kLinkSpacing = 10;

void AddCaption(GameObject& column, const std::string& name, const char* icon) {
    // One word gives both names: "volume" makes the row "volumeRow" and the text key "volume_id".
    GameObject& row = AddBox(column, name + "Row", Place::Sized(kRowSize));
    AddIcon(row, "Icon", icon, Place::Left({36, 0}, {60, 60}));
    AddLabel(row, "Caption", Localised(name + "_id"), Place::Fill({80, 4, 0, 4}), Theme::kInk.Sized(32).Left());
}

void AddVolume(GameObject& column) {
    AddCaption(column, "volume", "icons/sound");
    Slider& volume = AddSlider(column, "Volume", Place::Sized({560, Theme::kTouchSize}));
    // Where the mixer stands now, which a slider moved in an earlier visit has set.
    const float decibels = AudioMixer::Load("MasterMixer").GetFloat("MusicVol");
    // Turns decibels back into a share of full volume: 0 dB gives 1 and -20 dB gives 0.1. The
    // formula never quite reaches 0, so the silent level is a case of its own. The value is set
    // before the controller is added.
    volume.SetValue(decibels <= AudioMixerGroup::kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20));
    volume.gameObject().Add<SoundController>();
}

void AddBattleOption(GameObject& column) {
    AddCaption(column, "battleOption", "icons/swords");
    std::vector<std::string> choices;
    // This order is the dropdown's index order: 0 asks, 1 is half, 2 is full.
    for (const char* key : {"alwaysAsk_id", "modeHalf_id", "modeFull_id"})
        choices.push_back(TextLocaliserUI::TranslateDynamically(key));
    Dropdown& dropdown =
        AddDropdown(column, "BattleOption", std::move(choices), Place::Sized({560, Theme::kTouchSize}));
    auto& option = dropdown.gameObject().Add<OptionSettings>();
    dropdown.onValueChanged.Subscribe(&option, [&option](int) { option.SaveDropDownOption(); });
}

}  // namespace

GameObject& AddOptionsDialog(GameObject& screen) {
    // Rounds up for two columns: five links take three rows, and none take no height.
    const int linkRows = (LinkCount() + 1) / 2;
    const float linksHeight = linkRows * (Theme::kTouchSize + kLinkSpacing);
    const Dialog dialog = AddDialog(screen, "Options", Localised("options_id"), {680, 560 + linksHeight});
    dialog.AddCloseButton();
    GameObject& column = AddColumn(dialog.body, "Column", Place::Fill({10, 10, 10, 10}), 12);
    AddVolume(column);
    AddBattleOption(column);
    GameObject& links = AddBox(column, "Links", Place::Sized({600, linksHeight}));
    links.Add<GridLayoutGroup>(2).spacing = {12, kLinkSpacing};
    AddLinkButtons(links, {290, Theme::kTouchSize});
    dialog.root.SetActive(false);
    return dialog.root;
}
