/*
 * Runs the victory screen as a chain of routines: ShowVictory starts the fade, FadeWin swaps in
 * the tutorial's or the battle's panel under the black, and GiveStars awards up to three stars
 * before it shows the continue button. The tutorial flag set at the beginning decides the panel,
 * what is saved and where Continue leads. A battle adds its stars to the total that the lobby's
 * star track uses, while a story level is marked as won in the profile and the database.
 * ResetVictory readies the slots and the count for another round.
 */
#include "progression/results/victory.h"

#include <algorithm>

#include "battle/base/battle_result.h"
#include "battle/base/zivozud_life.h"
#include "battle/player_info.h"
#include "battle/time_elapsed.h"
#include "frontend/audio/audio_manager.h"
#include "frontend/audio/master_source.h"
#include "frontend/audio/play_music.h"
#include "frontend/flow/scene_index.h"
#include "frontend/text/text_localiser_ui.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/tween.h"
#include "profile/account/authentificate.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "progression/rewards/give_reward.h"
#include "progression/story/story_choice.h"
#include "progression/story/story_unlocker.h"

namespace {

constexpr int kStars = 3;
constexpr float kQuickBattleSeconds = 300;  // the third star's bound on the battle clock
constexpr float kStarPopScale = 1.7f;
constexpr float kStarPopSeconds = 0.35f;
constexpr auto kStarWin = "starWin";

void Show(const Ref<Label>& label, bool shown) {
    label->gameObject().SetActive(shown);
}

}  // namespace

void Victory::Awake() {
    audioSource = Get<AudioSource>();
    // The clips below are played without a check, so a source is added where the object has none.
    if (!audioSource) audioSource = AddAudioSource(gameObject());
}

void Victory::Start() {
    EnableAllUI(false);
}

void Victory::ShowVictory(bool tutorial_i) {
    // Must be set before the fade starts, since the routines and SaveToCloud read it later.
    tutorial = tutorial_i;
    Log::Info("Show Vitory ", tutorial ? "True" : "False");
    victoryAnim->Play(0, "animation", false);
    victoryAnim->Queue(0, "Idle", true);
    audioSource->PlayOneShot(victoryClip);
    StartRoutine(FadeWin());
}

void Victory::EnableAllUI(bool enableState_i) {
    bGImg->SetEnabled(enableState_i);
    victoryAnim->SetEnabled(enableState_i);
    for (const Ref<Label>& title : {victoryTxt, stepNameTxt, tutorialCompleteTxt}) Show(title, enableState_i);
    plancheWin->SetActive(enableState_i);
    continueButton->gameObject().SetActive(enableState_i);
    // The figures are only hidden here. Whether they show is decided in EnableBattleVictory, so
    // enabling the rest leaves them alone.
    if (battleFigures && !enableState_i) battleFigures->SetActive(false);
}

void Victory::EnableBattleVictory() {
    // GiveStars banks the stars only when this is set.
    multiplayer = true;
    bGImg->SetEnabled(true);
    victoryAnim->SetEnabled(true);
    Show(victoryTxt, true);
    plancheWin->SetActive(true);
    if (!battleFigures) return;
    const auto labels = battleFigures->GetAllInChildren<Label>(Among::all);
    // The board opens only if at least one of its labels has text, so an unfilled one stays
    // hidden. Labels on inactive objects are searched too, since the board is hidden until now.
    battleFigures->SetActive(
        std::ranges::any_of(labels, [](const Ref<Label>& figure) { return !figure->text.empty(); }));
}

void Victory::EnableTutorialVictory() {
    bGImg->SetEnabled(true);
    victoryAnim->SetEnabled(true);
    const TutorialManager* story = FindByType<TutorialManager>();
    // Levels are counted from 0 inside and from 1 on screen: currentLvl 2 shows as step 3. Without
    // a manager the step is 1.
    stepNameTxt->text =
        Text(TextLocaliserUI::TranslateDynamically("stepTitle_id"), ' ', story ? story->currentLvl + 1 : 1);
    Show(stepNameTxt, true);
    Show(tutorialCompleteTxt, true);
    plancheWin->SetActive(true);
}

Routine Victory::FadeWin() {
    panelEnd->gameObject().SetActive(true);
    // The screen is fully dark when the panel changes; GiveStars takes the black away.
    for (Span fade(kFadeSeconds); fade.Advance();) {
        panelEnd->color = Lerp(kBlack.WithAlpha(0), kBlack, fade.Fraction());
        co_await NextFrame();
    }
    tutorial ? EnableTutorialVictory() : EnableBattleVictory();
    if (PlayMusic* music = FindByType<PlayMusic>()) music->StopMusic();
    AudioManager::audioManager->PlayThisAudioClip(winAudioClip, 1);
    StartRoutine(GiveStars());
}

Routine Victory::GiveStars() {
    panelEnd->gameObject().SetActive(false);
    for (int number = 1; number <= kStars; ++number) {
        if (Deserves(number)) GiveStar(number);
        // The pause follows a missed star too, so the button appears after the same time whatever
        // was earned.
        co_await Seconds(kStarSeconds);
    }
    continueButton->gameObject().SetActive(true);
    if (multiplayer) {
        // The stars join the running total, and starWon records how many of them are new, so the
        // lobby can draw the track as it was before. With 3 stored and 3 earned, the total is 6
        // and the track starts at 3.
        PlayerPrefSave::SaveIntPref(kStarWin, Preferences::GetInt(kStarWin) + starNumb);
        if (PlayerDATA::playerData) PlayerDATA::playerData->starWon = starNumb;
    }
    if (PlayerDATA::playerData) SaveToCloud();
}

// The first is for winning, the second for a base that no warden reached, the third for a quick battle.
bool Victory::Deserves(int number) const {
    if (number == 1) return true;
    if (number == 2) {
        const ZivozudLife& base = *PlayerInfo::playerInfo->myZivozudLife;
        // Any lost health forfeits the second star, as the base must end exactly at its full
        // value.
        return base.ennemyCurrentHealth == base.Health;
    }
    const TimeElapsed* clock = FindByType<TimeElapsed>();
    // The bound is strict, so 300 seconds is too late, and a scene without a clock gives no third
    // star.
    return clock && clock->timer < kQuickBattleSeconds;
}

void Victory::GiveStar(int number) {
    Image& slot = Slot(number);
    slot.sprite = star;
    // The star appears at 1.7 times its size and settles back to 1, with the ease running slightly
    // past the target.
    slot.gameObject().SetLocalScale({kStarPopScale, kStarPopScale});
    Tween::Scale(slot.gameObject(), 1, kStarPopSeconds).WithEase(Ease::outBack);
    if (ParticleSystem* sparkle = slot.gameObject().GetInChildren<ParticleSystem>()) sparkle->Play();
    audioSource->PlayOneShot(starSound);
    ++starNumb;
    if (StoryUnlocker* level = FindByType<StoryUnlocker>(); tutorial && level) level->UpdateStars(number, 1);
}

Image& Victory::Slot(int number) const {
    // Numbers run from 1 to 3; at() throws on anything else.
    return *std::array{star1, star2, star3}.at(number - 1);
}

// The level is the scene's story level, in its own series; without one, the tutorial's running level.
void Victory::SaveToCloud() const {
    // Only story levels are marked here; a battle's stars were already saved by GiveStars.
    if (!tutorial) return;
    const TutorialManager* running = FindByType<TutorialManager>();
    const StoryUnlocker* level = FindByType<StoryUnlocker>();
    if (!running && !level) return;
    const bool half = level && level->halfMode;
    const int number = level ? level->worldNumb : running->currentLvl + 1;
    PlayerDATA::UpdateDBBool(Authentificate::authentificate->userUniqueID,
                             Text("Story/lvl", number, half ? "Half" : ""), PlayerDATA::ValueKind::boolean, "true");
    PlayerDATA& profile = *PlayerDATA::playerData;
    // A reference to one of the two series, so the growth and the mark below land in the profile
    // itself.
    std::vector<bool>& won = half ? profile.lvlHalfArray : profile.lvlArray;
    // Level n sits at index n - 1, so the list needs at least n entries. With 2 entries and level
    // 4 it grows to 4, and the added ones read as not won.
    if (won.size() < static_cast<std::size_t>(number)) won.resize(number);
    // Must be read before the mark is set below; afterwards every win would look like a repeat.
    const bool firstWin = !won[number - 1];
    // Until the chest has paid, so that a game closed before it still owes the first win's list.
    if (level && firstWin) level->SetChestDue(true);
    won[number - 1] = true;
    // The first win of the tutorial's last level opens the lobby: the tutorial is complete.
    if (firstWin && !half && number == TutorialManager::kLevels) BattleResult::TutorialComplete();
}

void Victory::Continue() {
    EnableAllUI(false);
    // With a chest in the scene the rewards come first and this method does not load the next
    // scene itself.
    if (GiveReward* chest = FindByType<GiveReward>()) return chest->ActivateRewards();
    NextScene();
}

// A level picked on the map leads back to it; otherwise a story level leads on to the scene's next level, or to the
// lobby after its last.
void Victory::NextScene() {
    if (StoryChoice& picked = StoryChoice::Current(); tutorial && picked.level != 0) {
        // Only the half flag is carried over; the other members take their defaults, so the old
        // pick is not kept.
        picked = {.half = picked.half};  // the map opens on the trail of the level
        return Scenes::Load(kWorldMapScene);
    }
    TutorialManager* story = FindByType<TutorialManager>();
    // A battle, or a story level without a manager to step forward, ends in the lobby.
    if (!tutorial || !story) return Scenes::Load(kLobbyScene);
    story->NextTutoStep();
    // The chest is made ready again for the level that follows.
    if (GiveReward* chest = FindByType<GiveReward>()) chest->ReinitRewards();
}

void Victory::ResetVictory() {
    for (int number = 1; number <= kStars; ++number) Slot(number).sprite = starBlack;
    // GiveStar only counts up, so without this the next victory would add its stars to the old
    // ones.
    starNumb = 0;
    if (GiveReward* chest = FindByType<GiveReward>()) chest->DeactivateRewards();
}
