#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/graphics/particle_system.h"
#include "platform/ui.h"

// What a growth shows while it runs, as the panels write it.
namespace GrowthText {
// Seconds left: "2d5h", "3h12m", "4m9s". A whole day or hour is written in the larger unit.
std::string Remaining(float seconds);
// A row's duration: "1d 12h" past a day, else the hours as they are: "24h", "8h", "0.5h".
std::string Duration(float hours);
}  // namespace GrowthText

// What the player lacks is written in this colour.
inline constexpr Color kShortColor = Color::Hex(0xff5a4a);
// A text of the localisation table, in the device's language.
std::string Translated(std::string_view key);

// Water that finishes a growth now: a drop for every whole 6 minutes left, and one while less than that is left.
int WaterToFinish(float seconds);

// A card of the nest that grows one level at a time: a growth is paid in souls, lasts its row's time on the server's
// clock and can be finished at once with water. Its start is kept in the preferences and the database, so that it
// survives the app being closed. The tree, warden, mother-tree and ancient cards differ only in what the hooks say.
class GrowingCard : public Component {
public:
    // The water confirmation and the lobby's counts, from the scene.
    Ref<GameObject> completeGrowthPanel;
    Ref<Button> completeGrowthButton;
    Ref<Label> completeGrowthCost;
    Ref<Label> playerWaterQtyTxt, playerSoulsQtyTxt;
    Ref<ParticleSystem> growthEffect;  // plays while the card grows

    // In the card's panel.
    Ref<Label> upgradeTime, soulCost, numbWaterTXT, waterLabel;
    Ref<Button> upgradeButton, waterCostButton;
    Ref<Image> upgradeFiller, waterImg;

    int currentUpgradeLvl = 0;
    int iRef = 0;
    std::string saveRepertoryLvl, saveRepertoryEvol, saveRepertoryTimeStamp;
    bool isEvolving = false;
    float timeElapsed = 0;               // frame time since the countdown's reference moment
    std::int64_t currentTimeRemain = 0;  // whole seconds left at that moment
    float currentTimeRemainFloat = 0;    // seconds left now
    std::int64_t timeStamp = 0;          // start of the growth, ms since the epoch
    std::int64_t evolveTimestamp = 0;    // its end
    int waterCost = 0;
    bool thisCardActive = false;  // its panel shows this card

    bool ThisCardActive() const { return thisCardActive; }
    void ThisCardActive(bool active) { thisCardActive = active; }

    // Starts the next growth, when its souls and its gate allow and no growth runs.
    void UpgradeIt();
    void AccelTheGrowth();
    // Pays the water, once, and has the next frame complete the growth.
    void ConfirmAccelGrowth();
    virtual void EnableWaterButton(bool setActive_i);
    bool AtMaxLevel() const { return currentUpgradeLvl >= RowCount(); }

protected:
    virtual std::string CardKey() const = 0;
    // Where its growth's start is stored under the player's node.
    virtual std::string DbNode() const = 0;
    // Where its level is stored, with the start of a growth that is over.
    virtual std::string LevelNode() const { return DbNode(); }
    virtual int RowCount() const = 0;
    virtual std::int64_t DurationMs(int row) const = 0;
    virtual int SoulsCost(int row) const = 0;
    // Whatever besides souls that a row asks for is there.
    virtual bool GateOpen(int row) const = 0;
    virtual void ShowSouls(int souls);
    virtual void ShowWater(int water);
    // After the growth has started and been paid.
    virtual void OnGrowthStarted() {}
    // After the new level is stored.
    virtual void OnCompleted() = 0;
    // Whether the countdown writes the panel this frame.
    virtual bool ShowsCountdown() const { return thisCardActive; }
    virtual void ShowCountdown(float seconds, float filled);

    // The keys, from the card key.
    void MakeKeys();
    // The widgets of the growth, by their names in the card's panel.
    void FindGrowthWidgets(const GameObject& panel);
    // The first launch of a card that exists from level 1.
    void StartAtLevelOne();
    // Takes up a growth whose start is stored, as the scene loads.
    void ResumeStoredGrowth();
    bool StoredGrowth() const { return StoredStart() > 0; }
    // This card alone among those that share its panel.
    void BecomeActive();
    std::string LevelText() const;

private:
    void Update() override;
    void Evolution();
    void UpdateAndReinit();
    std::int64_t StoredStart() const;
    // The countdown from `start`, never longer than the row lasts.
    void CountFrom(std::int64_t start);

    bool waterPaid_ = false;
};

// The player's id, for the writes.
const std::string& PlayerId();

// The actions that code gives a button, beside those of the scene such as its click.
void ClearActions(Button& button);
void AddAction(Button& button, std::function<void()> action);
// One of a component's operations, for as long as the component lasts.
template <class Owner>
void AddAction(Button& button, Owner* owner, void (Owner::*method)()) {
    AddAction(button, [target = Ref<Owner>(owner), method] {
        if (target) (target.Get()->*method)();
    });
}
