/*
 * Keeps a story level's progress in the device's preferences, and shows or advances it. On the
 * map, `Start` first raises both series to what the profile's victories allow and then draws the
 * button; inside a level it finds the two bases, and `Update` polls them until one has fallen and
 * `stopUpdate` ends the watch. The number stored for a series is its highest open level, so
 * winning level 3 stores 4.
 */
#include "progression/story/story_unlocker.h"

#include <algorithm>

#include "battle/base/zivozud_life.h"
#include "battle/player_info.h"
#include "platform/graphics/particle_system.h"
#include "platform/log.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "services/game_services.h"

namespace {

constexpr Color kOpenTint = Color::Bytes(255, 144, 0);

int Stored(std::string_view key) {
    return Preferences::GetInt(key);
}

// Progress never goes down.
void RaiseTo(const std::string& key, int value) {
    if (Stored(key) < value) PlayerPrefSave::SaveIntPref(key, value);
}

// The level after the last one won: a device that has not seen the profile's victories yet opens as far.
int NextToWin(const std::vector<bool>& won) {
    // Searched from the back, so gaps do not matter: with levels 1 and 3 of four won, the distance
    // to the end is 3 and the result 4. With none won it is 1.
    const auto last = std::find(won.rbegin(), won.rend(), true);
    return static_cast<int>(won.rend() - last) + 1;
}

}  // namespace

std::string StoryUnlocker::WorldKey() const {
    return NameOf(halfMode ? KeyPref::worldHalf : KeyPref::world);
}

std::string StoryUnlocker::StarKey(int starNumb_i) const {
    // The second star of level 3 lies under "W3star2", or "W_half3star2" in the half series, which
    // keeps the two apart. Another format would no longer find the stars already saved.
    return Text(halfMode ? "W_half" : "W", worldNumb, "star", starNumb_i);
}

std::string StoryUnlocker::ChestKey() const {
    return Text(halfMode ? "W_half" : "W", worldNumb, "chest");
}

bool StoryUnlocker::Won() const {
    const PlayerDATA* profile = PlayerDATA::playerData;
    if (!profile) return false;
    const std::vector<bool>& won = halfMode ? profile->lvlHalfArray : profile->lvlArray;
    // Level 1 is entry 0. A level number of 0 would wrap to a huge index, which the bound below
    // turns into "not won".
    const std::size_t entry = worldNumb - 1;
    return entry < won.size() && won[entry];
}

// Kept on the device beside the stars.
bool StoryUnlocker::ChestDue() const {
    return Stored(ChestKey()) == 1;
}

void StoryUnlocker::SetChestDue(bool due) const {
    PlayerPrefSave::SaveIntPref(ChestKey(), due ? 1 : 0);
}

void StoryUnlocker::Start() {
    story ? StartTracking() : ShowOnMap();
}

void StoryUnlocker::ShowOnMap() {
    const PlayerDATA* profile = PlayerDATA::playerData;
    // Without a profile only level 1 is assured, and any further progress stored on the device
    // stays.
    RaiseTo(NameOf(KeyPref::world), profile ? NextToWin(profile->lvlArray) : 1);
    RaiseTo(NameOf(KeyPref::worldHalf), profile ? NextToWin(profile->lvlHalfArray) : 1);
    if (const int open = Stored(WorldKey()); open >= worldNumb) {
        // With 4 stored, buttons 1 to 4 open, button 4 alone glows, and button 5 is hidden.
        ShowOpen(open == worldNumb);
    } else {
        button->gameObject().SetActive(false);
    }
    Log::Info("WorldNumb is:", Stored(NameOf(KeyPref::world)));
}

void StoryUnlocker::ShowOpen(bool next) {
    button->interactable = true;
    if (auto picture = button->Get<Image>()) picture->color = kOpenTint;
    if (auto glow = button->gameObject().GetInChildren<ParticleSystem>()) next ? glow->Play() : glow->Stop();
    const char* series = halfMode ? "Value W_half" : "Value W";
    for (int k = 1; k <= static_cast<int>(star.size()); ++k) {
        Image& slot = *star[k - 1];
        slot.gameObject().SetActive(true);
        Log::Info(series, worldNumb, "star", k, " is ", Stored(StarKey(k)));
        if (Stored(StarKey(k)) == 1) slot.sprite = starSprite;
    }
    if (Won() && coffin) coffin->sprite = coffinOpen;
}

void StoryUnlocker::StartTracking() {
    if (PlayerInfo* sides = PlayerInfo::playerInfo) {
        if (sides->myOpponentGroundParent)
            OpponentzivozudLife = sides->myOpponentGroundParent->GetInChildren<ZivozudLife>();
        // A base that was set beforehand is kept. One that stays null is skipped by `Update`.
        if (!MyzivozudLife) MyzivozudLife = sides->myZivozudLife;
    }
    sceneIndex = Scenes::Active().buildIndex;
    sceneName = Scenes::Active().name;
}

void StoryUnlocker::Update() {
    if (test) {
        test = false;
        Preferences::DeleteAll();
        Log::Info("PrefsSave completely erased");
    }
    if (!story) return;
    // The win is tested first: should both bases be down in the same frame, `TrackWon` sets
    // `stopUpdate` and the loss is not taken.
    if (!stopUpdate && OpponentzivozudLife && OpponentzivozudLife->ennemyIsDead) TrackWon();
    if (!stopUpdate && MyzivozudLife && MyzivozudLife->ennemyIsDead) TrackLost();
}

void StoryUnlocker::TrackWon() {
    stopUpdate = true;
    RaiseTo(WorldKey(), worldNumb + 1);
    if (worldNumb >= kLastFullWorld && GameServices::gameServices) {
        GameServices::gameServices->UnlockVorlAchievement(QuestName::tutorialComplete);
    }
}

void StoryUnlocker::TrackLost() {
    // Tested again because other classes may call this: before the base has fallen, the watch goes
    // on.
    if (MyzivozudLife && MyzivozudLife->ennemyIsDead) stopUpdate = true;
}

void StoryUnlocker::UnlockLvl() {
    if (PlayerPrefSave::playerPrefSave) RaiseTo(WorldKey(), worldNumb + 1);
}

void StoryUnlocker::UpdateStars(int starNumb_i, int boolState_i) {
    Log::Info(halfMode ? "UpdatesStars W_half" : "UpdatesStars W", worldNumb, "star", starNumb_i, " is ", boolState_i);
    PlayerPrefSave::SaveIntPref(StarKey(starNumb_i), boolState_i);
}
