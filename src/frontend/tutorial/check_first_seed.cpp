/*
 * Guides the player through the lobby to grow the saber tree. Start() decides once a visit: a tree
 * already grown or growing marks the guide as done, otherwise Begin() locks the buttons if the
 * levels are won and the souls suffice. Update() then takes one step at a time from scenarioNumb,
 * until it reaches End() after the last step or Release() when the souls no longer suffice. Only
 * MarkDone() sets the profile's flag, so a released guide can begin again.
 */
#include "frontend/tutorial/check_first_seed.h"

#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/tween.h"
#include "profile/account/authentificate.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/player_data.h"
#include "services/analytics/senders.h"
#include "services/game_services.h"

namespace {

constexpr auto kSaberTree = "saberTree";
constexpr int kTutorialLevels = 3;  // won before the guide begins

// Levels count from 1, so Won(3) reads index 2; a list too short to hold the level counts as not
// won.
bool Won(int level) {
    const std::vector<bool>& won = PlayerDATA::playerData->lvlArray;
    return static_cast<int>(won.size()) >= level && won[level - 1];
}

// The growth's own mark on this device, or its start stored with the profile.
bool SaberGrowing(const DTDatasTracking& record) {
    return record.timeStamp != 0 || Preferences::GetInt(Text(kSaberTree, "evol")) == 1;
}

void Show(const Ref<GameObject>& hint, bool shown) {
    if (hint) hint->SetActive(shown);
}

void UnlockQuest(QuestName quest) {
    if (GameServices::gameServices) GameServices::gameServices->UnlockVorlAchievement(quest);
}

}  // namespace

void CheckFirstSeed::Start() {
    if (!PlayerDATA::playerData) return;
    saberTreeFound = SaberRecord() != nullptr;
    if (Won(1) && !PlayerDATA::playerData->checkFirstSeed) {
        if (SaberTreeGrown()) {
            Log::Info("Enabling All Button");
            MarkDone();
            LockButtons(false);
            UnlockQuest(QuestName::tutorialComplete);
        } else if (Won(kTutorialLevels) && CanStillGrow()) {
            Begin();
        }
    }
    Log::Info("There is ", navigationsCheck.size(), " scenarios");
}

// Points into the tracking list itself, so the result is for use at once, before the list changes;
// null when there is no list or no saber tree in it.
const DTDatasTracking* CheckFirstSeed::SaberRecord() const {
    if (!DTdatasEvolution::dTdatasEvolution) return nullptr;
    for (const DTDatasTracking& record : DTdatasEvolution::dTdatasEvolution->dtDataTrackingList) {
        if (record.dTtype == kSaberTree) return &record;
    }
    return nullptr;
}

// Grown once, or growing: the player has done what the guide asks.
bool CheckFirstSeed::SaberTreeGrown() const {
    const DTDatasTracking* record = SaberRecord();
    return record && (record->unlocked || record->lvl > 0 || SaberGrowing(*record));
}

// The second test keeps the guide going once the souls are paid: with a price of 50 and 60 souls,
// only 10 remain, but the tree now counts as growing.
bool CheckFirstSeed::CanStillGrow() const {
    return PlayerDATA::playerData->soulQty >= firstGrowthSouls || SaberTreeGrown();
}

void CheckFirstSeed::Begin() {
    guiding_ = true;
    Show(handCursorStart, true);
    Show(textDisplayerStart, true);
    LockButtons(true);
}

// The end is tested before the souls, so a player who has pressed the last control completes the
// guide even if the souls are spent by then. With no steps at all, the first guided frame goes
// straight to End().
void CheckFirstSeed::Update() {
    if (!guiding_) return;
    if (scenarioNumb >= static_cast<int>(navigationsCheck.size())) return End();
    if (!CanStillGrow()) return Release();
    if (navigationsCheck[scenarioNumb].navCheck->isClicked) StartStep();
}

void CheckFirstSeed::StartStep() {
    const NavigationFollow& step = navigationsCheck[scenarioNumb];
    navChecksCount = static_cast<int>(navigationsCheck.size());
    Log::Info("Activating Next Scenario ", scenarioNumb);
    if (step.buttonToEnable) {
        step.buttonToEnable->SetEnabled(true);
        step.buttonToEnable->interactable = true;
    }
    Show(step.handCursor, true);
    Show(step.textDisplayer, true);
    if (step.scroll && step.panelToScroll) {
        GameObject& panel = step.panelToScroll->gameObject();
        Tween::Move(panel, panel.Position() + Vec2{0, kScrollUnits}, kScrollSeconds);
    }
    if (scenarioNumb == 0) {
        Show(handCursorStart, false);
        Show(textDisplayerStart, false);
    } else {
        Show(navigationsCheck[scenarioNumb - 1].handCursor, false);
        Show(navigationsCheck[scenarioNumb - 1].textDisplayer, false);
    }
    // The next frame waits for the following step's control; after the last step the number equals
    // the list's size and Update() ends the guide.
    ++scenarioNumb;
}

// The last step's hints stay.
void CheckFirstSeed::End() {
    guiding_ = false;
    Log::Info("Enabling All Button");
    MarkDone();
    LockButtons(false);
    Vorlanth::Analytics::TutoAnalytics::EventCheckFirstSeed_AnalyticsFB();
    UnlockQuest(QuestName::tutorialComplete);
    UnlockQuest(QuestName::aNewHope);
}

// The souls ran short before the growth: the lobby opens, and the guide starts again at the next visit.
void CheckFirstSeed::Release() {
    guiding_ = false;
    Log::Info("Not enough souls for the first seed: the guide waits");
    Show(handCursorStart, false);
    Show(textDisplayerStart, false);
    for (const NavigationFollow& step : navigationsCheck) {
        Show(step.handCursor, false);
        Show(step.textDisplayer, false);
    }
    LockButtons(false);
}

void CheckFirstSeed::MarkDone() {
    PlayerDATA::playerData->checkFirstSeed = true;
    // Without an Authentificate object only the loaded profile is marked, and nothing is sent
    // under a user ID.
    if (Authentificate::authentificate) {
        PlayerDATA::UpdateDBBool(Authentificate::authentificate->userUniqueID, "Story/GrowSeed",
                                 PlayerDATA::ValueKind::boolean, "true");
    }
}

void CheckFirstSeed::LockButtons(bool locked) {
    for (const Ref<Button>& button : buttonToInteract) {
        if (button) button->interactable = !locked;
    }
}
