/*
 * Makes the object that runs a battle's waves and hands it the parts of the hud it writes to. Both
 * runners get a countdown plaque and an announcement line from the same helpers. The solo runner
 * also takes its start zones and spawn file from battle.info and gets an end panel, while the
 * defence runner takes its timing and waves from DefenceWaveSet. The hud must exist before either
 * call, and for the solo runner battle.info must be filled too.
 */
#include "scenes/battle/interface/wave_board.h"

#include "frontend/text/system_info_txt.h"
#include "scenes/balance/defence_wave_set.h"
#include "scenes/widgets/basics.h"

namespace {

constexpr Theme::Lettering kAnnouncement = Theme::kHeading.Sized(66).In(Theme::kGold);

// Shows the plaque only while its countdown has something to say.
class ShownWhileCounting : public Component {
public:
    // Must be set as soon as the component is added, as Update reads it without a test.
    Ref<Label> countdown;

private:
    void Update() override {
        const bool counting = !countdown->text.empty();
        // Switches the images and not the object, because an inactive object would get no more
        // updates and could not show itself again. The label needs no switching: when it is empty
        // there is nothing to draw.
        for (const Ref<Image>& image : gameObject().GetAllInChildren<Image>(Among::all)) image->SetEnabled(counting);
    }
};

Label& AddCountdown(GameObject& hud) {
    Image& plaque = AddPanel(hud, "WaveCountdown", "battle/plaque", Place::Top({16, -150}, {420, 64}));
    // The plaque hangs over the field, so presses must pass through it.
    plaque.raycastTarget = false;
    AddIcon(plaque.gameObject(), "Icon", "icons/swords", Place::Left({38, 2}, {44, 44}));
    Label& countdown =
        AddLabel(plaque.gameObject(), "WaveIn", "", Place::Fill({66, 10, 18, 14}), Theme::kBody.Sized(28));
    countdown.style.wrap = false;
    plaque.gameObject().Add<ShownWhileCounting>().countdown = countdown;
    return countdown;
}

SystemInfoTxt& AddAnnouncements(GameObject& hud) {
    // A box without size, there to mark where the lines appear; the template sizes each line
    // itself.
    auto& announcements = AddBox(hud, "WaveAnnouncements", Place::Centre({0, 250}, {})).Add<SystemInfoTxt>();
    announcements.textToDisplayPrefab = {"Announcement", [](GameObject& line) {
                                             Place::Sized({720, 90}).ApplyTo(line);
                                             MakeLabel(line, "", kAnnouncement).style.wrap = false;
                                         }};
    return announcements;
}

// Dims the field, and keeps the pointer off it, under whatever ends the level.
Image& AddEndPanel(GameObject& hud) {
    Image& panel = AddPanel(hud, "PanelEnd", Theme::kShade, Place::Fill());
    // The first place among the hud's children draws it under the others.
    panel.gameObject().SetSiblingIndex(0);
    panel.gameObject().SetActive(false);
    return panel;
}

}  // namespace

WaveManagement& AddWaveRunner(BattleScene& battle) {
    auto& runner = GameObject::Create("WaveManagement").Add<WaveManagement>();
    runner.aiZivozudLife = battle.theirs.base;
    runner.startZone = battle.info->myOpponentWardenStart;
    runner.startZone2 = battle.info->myWardenStart;
    runner.spawnFile = battle.info->myOpponentSpawnFile;
    runner.hintSound = AudioClip::Load("sounds/wave");
    runner.tmpWaveCD = AddCountdown(*battle.hud);
    runner.mainTxt = AddAnnouncements(*battle.hud);
    runner.panelEnd = AddEndPanel(*battle.hud);
    return runner;
}

DefenceWaves& AddDefenceWaves(BattleScene& battle) {
    auto& runner = GameObject::Create("DefenceWaves").Add<DefenceWaves>();
    const DefenceWaveSet& set = DefenceWaveSet::Get();
    // The set's two times are turned into the floats that the runner counts with.
    runner.firstWaveSeconds = static_cast<float>(set.firstWaveSeconds);
    runner.waveCooldown = static_cast<float>(set.waveCooldown);
    runner.bonusLifePerRound = set.bonusLifePerRound;
    runner.waves = set.waves;
    runner.hintSound = AudioClip::Load("sounds/wave");
    runner.tmpWaveCD = AddCountdown(*battle.hud);
    runner.mainTxt = AddAnnouncements(*battle.hud);
    return runner;
}
