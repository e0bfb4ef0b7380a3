/*
 * Carries a card's growth from payment to the new level. UpgradeIt checks and pays, stores the
 * start and sets the countdown; Update then lowers it each frame until Evolution finds nothing
 * left and UpdateAndReinit stores the level and calls OnCompleted. Water takes the same path by
 * setting the remaining time to zero. Level and start are written to both the preferences and the
 * database, and a start of 0 means that nothing grows.
 */
#include "progression/growth/growing_card.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "frontend/text/text_localiser_ui.h"
#include "platform/preferences.h"
#include "platform/text_format.h"
#include "profile/account/authentificate.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/player_data.h"
#include "profile/player_loader.h"
#include "profile/virtual_time_stamp.h"

namespace {

constexpr std::int64_t kDay = 86400, kHour = 3600, kMinute = 60;
constexpr float kMinutesADrop = 6;

std::int64_t Now() {
    return VirtualTimeStamp::virtualTimeStamp->timeStamp;
}

PlayerDATA& Profile() {
    return *PlayerDATA::playerData;
}

}  // namespace

std::string GrowthText::Remaining(float seconds) {
    // Negative time counts as zero and fractions of a second are dropped.
    const auto whole = static_cast<std::int64_t>(std::max(seconds, 0.f));
    // Only two units are written, the rest is cut: 93,700 seconds is "1d2h", with 100 seconds left
    // out.
    if (whole >= kDay) return Text(whole / kDay, "d", whole % kDay / kHour, "h");
    if (whole >= kHour) return Text(whole / kHour, "h", whole % kHour / kMinute, "m");
    return Text(whole / kMinute, "m", whole % kMinute, "s");
}

std::string GrowthText::Duration(float hours) {
    // Exactly 24 hours stays in hours. Past that, part hours are cut: 30.5 gives "1d 6h".
    if (hours > 24) return Text(static_cast<int>(hours / 24), "d ", static_cast<int>(std::fmod(hours, 24.f)), "h");
    // To the hundredth, as a sum of seconds seldom makes a round number of hours; never 0 for a growth that takes time.
    return Text(std::max(std::round(hours * 100), 1.f) / 100, "h");
}

// 1,500 seconds is 25 minutes, and 25 / 6 cut to a whole number is 4 drops; 359 seconds still
// costs 1.
int WaterToFinish(float seconds) {
    const float minutes = seconds / kMinute;
    if (minutes <= 0) return 0;
    if (minutes < kMinutesADrop) return 1;
    return static_cast<int>(minutes / kMinutesADrop);
}

std::string Translated(std::string_view key) {
    return TextLocaliserUI::TranslateDynamically(key);
}

const std::string& PlayerId() {
    return Authentificate::authentificate->userUniqueID;
}

void GrowingCard::MakeKeys() {
    saveRepertoryLvl = CardKey() + "lvl";
    saveRepertoryEvol = CardKey() + "evol";
    saveRepertoryTimeStamp = CardKey() + "timeStamp";
}

// The panel must hold a widget under each of these names, since the results are used without a
// test. The upgradeTime label found here also tells BecomeActive which cards share a panel.
void GrowingCard::FindGrowthWidgets(const GameObject& panel) {
    const auto named = [&](std::string_view name) { return panel.FindBelow(name); };
    upgradeTime = named("UpgradingVal")->Get<Label>();
    soulCost = named("SoulCost")->Get<Label>();
    upgradeButton = named("ButtonUpgrade")->Get<Button>();
    upgradeFiller = named("UpgradeFiller")->Get<Image>();
    waterCostButton = named("waterCostButton")->Get<Button>();
    numbWaterTXT = named("WaterCost")->Get<Label>();
    waterImg = named("WaterImg")->Get<Image>();
    waterLabel = named("upgradeLabel")->Get<Label>();
}

std::int64_t GrowingCard::StoredStart() const {
    const std::string text = Preferences::GetString(saveRepertoryTimeStamp);
    std::int64_t stamp = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), stamp);
    // Only a text that is a number to its last character counts. Empty, overflowing or partly
    // numeric text gives 0, which reads as no growth.
    return error == std::errc{} && end == text.data() + text.size() ? stamp : 0;
}

void GrowingCard::StartAtLevelOne() {
    currentUpgradeLvl = 1;
    PlayerDATA::UpdateDB(PlayerId(), LevelNode() + "/lvl", 1);
    PlayerDATA::UpdateDB(PlayerId(), LevelNode() + "/timeStamp", 0);
    Preferences::SetInt(saveRepertoryLvl, 1);
    Preferences::SetString(saveRepertoryTimeStamp, "0");
    DTdatasEvolution::dTdatasEvolution->GetMyTreeCurrentLvl();
}

void GrowingCard::ResumeStoredGrowth() {
    const std::int64_t stamp = StoredStart();
    // A level past the table has no row left to grow through.
    if (stamp <= 0 || AtMaxLevel()) return;
    if (growthEffect) growthEffect->Play();
    isEvolving = true;
    CountFrom(stamp);
}

void GrowingCard::CountFrom(std::int64_t start) {
    // A start ahead of the server's clock counts as now.
    timeStamp = std::min(start, Now());
    // The remaining seconds below are measured from this moment, so the frame time has to start
    // again with them.
    timeElapsed = 0;
    // Needs a level below the top, as the duration is read from that row.
    evolveTimestamp = timeStamp + DurationMs(currentUpgradeLvl);
    // A 2-hour row begun 30 minutes ago leaves 5,400,000 ms, so 5,400 seconds and 15 drops. The
    // result is zero or negative when the growth is already over, and the next frame completes it.
    currentTimeRemain = (evolveTimestamp - Now()) / 1000;
    // Not what the last growth cost, should the water be asked for before the next frame.
    waterCost = WaterToFinish(static_cast<float>(currentTimeRemain));
}

void GrowingCard::Update() {
    if (isEvolving) Evolution();
}

void GrowingCard::Evolution() {
    // The server's clock is not read again while counting: currentTimeRemain stays fixed and the
    // summed frame time is taken from it.
    timeElapsed += Time::DeltaTime();
    const float remaining = currentTimeRemainFloat = static_cast<float>(currentTimeRemain) - timeElapsed;
    waterCost = WaterToFinish(remaining);
    if (remaining <= 0) {
        // Cleared before completion, because OnCompleted may redraw the panel and would show the
        // water button for a growth that has ended.
        isEvolving = false;
        currentTimeRemain = 0;
        if (ShowsCountdown() && upgradeTime) upgradeTime->text = "0s";
        UpdateAndReinit();
        return;
    }
    // With 5,400 of 7,200 seconds left the bar is at 0.25. The duration cannot be zero here, as
    // time left never exceeds it.
    if (ShowsCountdown()) ShowCountdown(remaining, 1 - remaining * 1000 / DurationMs(currentUpgradeLvl));
}

void GrowingCard::ShowCountdown(float seconds, float filled) {
    if (upgradeFiller) upgradeFiller->fillAmount = std::clamp(filled, 0.f, 1.f);
    if (numbWaterTXT) numbWaterTXT->text = Text(waterCost);
    if (upgradeTime) upgradeTime->text = GrowthText::Remaining(seconds);
}

void GrowingCard::UpdateAndReinit() {
    // A panel that the card shares may show another card by now.
    if (ShowsCountdown()) {
        EnableWaterButton(false);
        if (upgradeTime) upgradeTime->text.clear();
        if (upgradeFiller) upgradeFiller->fillAmount = 0;
    }
    // Comes before the stores and OnCompleted, which all use the new level.
    ++currentUpgradeLvl;
    // Without this the next growth could not be finished with water.
    waterPaid_ = false;
    if (growthEffect) growthEffect->Stop();
    Preferences::SetInt(saveRepertoryLvl, currentUpgradeLvl);
    Preferences::SetString(saveRepertoryTimeStamp, "0");
    Preferences::SetInt(saveRepertoryEvol, 0);
    PlayerDATA::UpdateDB(PlayerId(), LevelNode() + "/lvl", currentUpgradeLvl);
    PlayerDATA::UpdateDB(PlayerId(), LevelNode() + "/timeStamp", 0);
    // So that the next load does not take the growth for one still under way.
    if (LevelNode() != DbNode()) PlayerDATA::UpdateDB(PlayerId(), DbNode() + "/timeStamp", 0);
    OnCompleted();
}

void GrowingCard::UpgradeIt() {
    // The top level must be ruled out before the cost is read, as its row does not exist.
    if (isEvolving || AtMaxLevel()) return;
    const int row = currentUpgradeLvl;
    const int cost = SoulsCost(row);
    if (Profile().soulQty < cost || !GateOpen(row)) return;

    isEvolving = true;
    Preferences::SetInt(saveRepertoryEvol, 1);
    Preferences::SetString(saveRepertoryTimeStamp, Text(Now()));
    PlayerDATA::UpdateDBBool(PlayerId(), DbNode() + "/timeStamp", PlayerDATA::ValueKind::text, "timestamp");
    Profile().Store(&PlayerDATA::soulQty, Profile().soulQty - cost);
    ShowSouls(Profile().soulQty);
    // Sets waterCost as well, so the water button enabled below has a price from the start.
    CountFrom(Now());
    if (growthEffect) growthEffect->Play();
    EnableWaterButton(true);
    OnGrowthStarted();
}

void GrowingCard::ShowSouls(int souls) {
    if (playerSoulsQtyTxt) playerSoulsQtyTxt->text = Text(souls);
    if (auto loader = FindByType<PlayerLoader>()) loader->UpdatePlayerSoulQty(souls);
}

void GrowingCard::ShowWater(int water) {
    if (playerWaterQtyTxt) playerWaterQtyTxt->text = Text(water);
    if (auto loader = FindByType<PlayerLoader>()) loader->UpdatePlayerWaterQty(water);
}

void GrowingCard::AccelTheGrowth() {
    if (!isEvolving || !completeGrowthPanel) return;
    completeGrowthPanel->SetActive(true);
    completeGrowthCost->text = Text(waterCost);
    completeGrowthCost->color = Profile().waterQty < waterCost ? kShortColor : kWhite;
    // Drops the action of an earlier opening, so that one press confirms for this card alone.
    ClearActions(*completeGrowthButton);
    AddAction(*completeGrowthButton, this, &GrowingCard::ConfirmAccelGrowth);
}

void GrowingCard::ConfirmAccelGrowth() {
    // The cost is taken as it stands now, which may be lower than when the panel opened. The flag
    // stops a second press from paying again before the next frame completes the growth.
    if (!isEvolving || waterPaid_ || Profile().waterQty < waterCost) return;
    waterPaid_ = true;
    if (completeGrowthCost) completeGrowthCost->color = kWhite;
    Profile().Store(&PlayerDATA::waterQty, Profile().waterQty - waterCost);
    ShowWater(Profile().waterQty);
    // The next Evolution then gets zero or less after subtracting the elapsed time, and completes
    // the growth the usual way.
    currentTimeRemain = 0;
    if (completeGrowthPanel) completeGrowthPanel->SetActive(false);
}

void GrowingCard::EnableWaterButton(bool setActive_i) {
    if (waterCostButton) {
        waterCostButton->gameObject().SetActive(setActive_i);
        // Cleared in both cases: a repeated call would otherwise stack actions, and a shared
        // button would still hasten the card shown before.
        ClearActions(*waterCostButton);
        if (setActive_i) AddAction(*waterCostButton, this, &GrowingCard::AccelTheGrowth);
    }
    for (Label* label : {numbWaterTXT.Get(), waterLabel.Get()}) {
        if (label) label->SetEnabled(setActive_i);
    }
    if (waterImg) waterImg->SetEnabled(setActive_i);
    // Shown again whenever the water button goes, even at the top level; a caller that wants it
    // hidden must do so afterwards.
    if (upgradeButton) upgradeButton->gameObject().SetActive(!setActive_i);
}

void GrowingCard::BecomeActive() {
    for (GrowingCard* other : FindAllByType<GrowingCard>(Among::all)) {
        // Cards with the same time label share a panel. The loop clears this card's flag too, so
        // it is set only afterwards.
        if (other->upgradeTime == upgradeTime) other->thisCardActive = false;
    }
    thisCardActive = true;
}

std::string GrowingCard::LevelText() const {
    return Translated("cardLevel_id") + Text(currentUpgradeLvl);
}

void ClearActions(Button& button) {
    // AddAction subscribes under this same object, so one call removes whatever was added through
    // it.
    button.onClick.Unsubscribe(&button.gameObject());
}

void AddAction(Button& button, std::function<void()> action) {
    button.onClick.Subscribe(&button.gameObject(), std::move(action));
}
