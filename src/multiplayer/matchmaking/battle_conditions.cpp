/*
 * Locks a battle mode's button at start if the profile lacks the needed victories, and later turns
 * a press into a search for a room. LaunchBattle serves the button that offers the choice: it
 * hands over to the unlocked mode that matches the stored preference, or opens the choice panel.
 * InitConnexion then starts JoinRoom and tells the bot which ground is to be played. Both first
 * ask TreeAvailable, which refuses the press when no heart is left.
 */
#include "multiplayer/matchmaking/battle_conditions.h"

#include "frontend/menus/menu_nav.h"
#include "frontend/text/text_localiser_ui.h"
#include "multiplayer/matchmaking/join_room.h"
#include "opponent/bot_chat_noir.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "profile/player_data.h"
#include "progression/hearts/player_life.h"

namespace {

// A level past the end of the array counts as not won, so a short or empty profile locks a mode
// instead of reading out of bounds.
bool Won(const std::vector<bool>& levels, std::size_t entry) {
    return entry < levels.size() && levels[entry];
}

}  // namespace

void BattleConditions::Start() {
    const PlayerDATA& profile = *PlayerDATA::playerData;
    // Either victory is enough. Entries count from 0, so these are the third half level and the
    // sixth ordinary one.
    if (halfMode && !Won(profile.lvlHalfArray, 2) && !Won(profile.lvlArray, 5))
        Lock(TextLocaliserUI::TranslateDynamically("lockHalfMode_id"), false);
    if (fullMode && !Won(profile.lvlArray, 0)) Lock(TextLocaliserUI::TranslateDynamically("lockFullMode_id"), true);
    if (fullDefMode && !Won(profile.lvlArray, 2))
        Lock(TextLocaliserUI::TranslateDynamically("lockFullDefMode_id"), true);
}

void BattleConditions::Lock(const std::string& text, bool ownImage) {
    locked_ = true;
    if (Button* button = Get<Button>()) button->interactable = false;
    if (ownImage) {
        if (Image* image = Get<Image>()) image->sprite = fullModeLocked;
    } else if (coverBattle) {
        coverBattle->sprite = battleBGSpriteLocked;
    }
    if (conditionsBG) conditionsBG->gameObject().SetActive(true);
    if (conditions_TMP) conditions_TMP->text = text;
}

bool BattleConditions::TreeAvailable() {
    const Ref<PlayerLife> hearts = FindByType<PlayerLife>();
    if (hearts && hearts->numbOfLife > 0) return true;
    Log::Info("Need a tree");
    if (needATreePanel) needATreePanel->SetActive(true);
    if (Button* button = Get<Button>()) button->interactable = true;
    // The cast drops the part minute: 150 seconds left reads 2 mins, 59 reads 0.
    const int minutes = hearts ? static_cast<int>(hearts->timeRemaining / 60) : 0;
    if (timeRemainingTMP) timeRemainingTMP->text = std::to_string(minutes) + " mins";
    return false;
}

// A usual mode that the story has unlocked starts at once; otherwise, or when none is stored, the player chooses.
void BattleConditions::LaunchBattle() {
    if (!TreeAvailable()) return;
    Log::Info("Checking if player's pref for battle");
    battleOptions = static_cast<BattleOptions>(Preferences::GetInt(kBattleOptionsKey, 0));
    const auto usual = [&](const BattleConditions& mode) {
        return (battleOptions == BattleOptions::half && mode.halfMode) ||
               (battleOptions == BattleOptions::full && mode.fullMode);
    };
    for (const Ref<BattleConditions>& mode : FindAllByType<BattleConditions>(Among::all)) {
        if (mode != this && usual(*mode) && !mode->Locked()) return mode->InitConnexion();
    }
    if (MenuNav* choice = Get<MenuNav>()) choice->OpenPanel();
}

void BattleConditions::InitConnexion() {
    if (!TreeAvailable()) return;
    if (searchingAnimation) searchingAnimation->SetActive(true);
    if (const Ref<JoinRoom> join = FindByType<JoinRoom>()) {
        // Set before the call below, which can end the search before it returns, when the link is
        // up but no life is left; JoinRoom then hides this animation.
        join->searchingAnimation = searchingAnimation;
        join->CheckIfConnected(sceneToLoad, groundType);
    }
    BotChatNoir::botChatNoir->groundType = groundType;
    Log::Info("BattleConditions: Settings groundType for BotChatNoir=>", NameOf(groundType));
}
