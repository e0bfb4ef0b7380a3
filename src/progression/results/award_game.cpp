/*
 * Presents the last battle's outcome from the profile's win and lost flags and moves the won stars
 * into the track. A defeat is settled at once, while a victory keeps its flag until GiveBonus
 * takes it. GiveBonus does all the accounting first and only then starts StarDistrib, which
 * animates the result and changes no saved value. The star total under starWin already includes
 * the last victory's stars, because the victory screen adds them there and leaves their number in
 * starWon.
 */
#include "progression/results/award_game.h"

#include <algorithm>

#include "frontend/text/text_localiser_ui.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/tween.h"
#include "profile/player_data.h"
#include "profile/player_pref_save.h"
#include "progression/hearts/player_life.h"
#include "progression/rewards/currency.h"
#include "services/game_services.h"
#include "services/platform_achievement.h"

namespace {

constexpr auto kStarWin = "starWin";
constexpr int kVictorySouls = 400;  // paid by the battle's end, announced here
constexpr int kDefeatSouls = 100;
constexpr float kFlyingStarScale = 0.57f;
constexpr Color kRed = Color::Bytes(255, 15, 15);
constexpr Color kYellow = Color::Hex(0xc98200);  // a gold that reads on parchment

std::string Translated(std::string_view key) {
    return TextLocaliserUI::TranslateDynamically(key);
}

std::string Souls(int count) {
    return Text("+ ", count, " ", Translated("soulsOfEternity_id"));
}

std::string Key(KeyPref key) {
    return NameOf(key);
}

// Which victory raised the streak last, so that a victory shown at several starts of the lobby counts once.
struct StreakMark {
    // No victory count is negative, so the first victory seen always differs from this.
    int victoryNumb = -1;
};

}  // namespace

void AwardGame::Start() {
    PlayerDATA& profile = *PlayerDATA::playerData;
    // After a victory the total already holds stars that have yet to fly, so the track is left for
    // GiveBonus to draw.
    if (!profile.win && !profile.lost) {
        const int stars = Preferences::GetInt(kStarWin);
        Log::Info("AwardGame=> Player has ", stars, " stars");
        if (stars >= 1 && stars < kTrackSlots) ShowTrack(stars);
    }
    if (profile.win) ShowVictory();
    if (profile.lost) ShowDefeat();
    AchievementCheck();
    supRewardQtyTxt->text = Text("+", profile.playerLvl * kBattleSoulsALevel);
}

void AwardGame::ShowVictory() {
    panelResult->SetActive(true);
    soulQtyAward->text = Souls(kVictorySouls);
    victoryAward->text = Translated("awardVictory_id");
    treeAward->text = Translated("awardTreeSurvived_id");
    StartRoutine(PlayEffect());
    StreakMark& mark = PerEngine<StreakMark>();
    const int victories = PlayerDATA::playerData->victoryNumb;
    // The win flag outlives this method, so Start may show the same victory again; an unchanged
    // count then leaves the streak alone.
    if (mark.victoryNumb == victories) return;
    mark.victoryNumb = victories;
    const std::string streak = Key(KeyPref::achiv_strongMother);
    PlayerPrefSave::SaveIntPref(streak, Preferences::GetInt(streak) + 1);
}

void AwardGame::ShowDefeat() {
    panelResult->SetActive(true);
    PlayerDATA& profile = *PlayerDATA::playerData;
    // Cleared at once, so that another start of the lobby does not cost a second heart or show the
    // defeat again.
    profile.lost = false;
    // A battle given up pays nothing, so the panel announces nothing.
    soulQtyAward->gameObject().SetActive(!std::exchange(profile.givenUp, false));
    soulQtyAward->text = Souls(kDefeatSouls);
    victoryAward->text = Translated("awardDefeat_id");
    treeAward->text = Translated("awardHeartLost_id");
    victoryAward->color = treeAward->color = victoryImage->color = kRed;
    StartRoutine(PlayEffect());
    // A defeat ends the winning streak, which restarts from 0.
    PlayerPrefSave::SaveIntPref(Key(KeyPref::achiv_strongMother), 0);
    if (PlayerLife* hearts = FindByType<PlayerLife>()) hearts->FireEventLooseLife();
}

// The comparisons are strict, so more than 9 means from the tenth on. An unlock is asked for again
// at each start once its count is reached.
void AwardGame::AchievementCheck() {
    const int victories = PlayerDATA::playerData->victoryNumb;
    const auto unlock = [](PlatformAchievement achievement) {
        GameServices::UnlockPlatformAchievement(IdOf(achievement));
    };
    if (victories > 9) unlock(PlatformAchievement::tenVictoriesAchievementId);
    if (victories > 24) unlock(PlatformAchievement::twentyFiveVictoriesAchievementId);
    if (Preferences::GetInt(Key(KeyPref::achiv_growTrees)) > 9) unlock(PlatformAchievement::growTreesAchievementId);
    if (Preferences::GetInt(Key(KeyPref::achiv_strongMother)) > 4) unlock(PlatformAchievement::winStreakAchievementId);
}

Routine AwardGame::PlayEffect() {
    for (const Ref<ParticleSystem>& effect : particleEffect) {
        if (effect) effect->Play();
        co_await Seconds(kBetweenEffects);
    }
}

// The bonus is paid and the leftover stored in the same step, so that neither a second press nor a lobby left while
// the stars fly pays it again. Every full track pays, so a pile of stars larger than the track loses none.
void AwardGame::GiveBonus() {
    PlayerDATA& profile = *PlayerDATA::playerData;
    // Both flags of the victory are used up here, so a second press returns without touching stars
    // or souls.
    if (!profile.win) return;
    profile.win = false;
    starWin = std::max(0, Preferences::GetInt(kStarWin));
    // More new stars than the stored total would make the starting track negative, so the number
    // is held within it.
    const int won = std::clamp(profile.starWon, 0, starWin);
    profile.starWon = 0;
    // At most four slots start filled, which leaves at least one star to fly when the track
    // completes. With 6 stored and 3 won, the track starts at 3.
    const int before = std::min(starWin - won, kTrackSlots - 1);
    Log::Info("AwardGame=> starBase=", starWin - won);
    ShowTrack(before);
    // The arguments are slot indices: the last one filled, -1 for an empty track, and the last one
    // to fill. With 3 stored and 2 won, stars fly to slots 1 and 2.
    if (starWin < kTrackSlots) return StartRoutine(StarDistrib(before - 1, starWin - 1));

    // A total of 12 pays two bonuses, 800 souls, and leaves 2 stars. The 6 from above pay one and
    // leave 1.
    const int bonuses = starWin / kTrackSlots;
    starRemain = starWin % kTrackSlots;
    PlayerPrefSave::SaveIntPref(kStarWin, starRemain);
    soulQtyAward->text = Text(Souls(kVictorySouls + bonuses * kBonusSouls), " ", Translated("awardStarBonus_id"));
    soulQtyAward->color = kYellow;
    const int total = Pay(&PlayerDATA::soulQty, bonuses * kBonusSouls);
    if (playerSoulQty) playerSoulQty->text = Text(total);
    StartRoutine(StarDistrib(before - 1, kTrackSlots - 1));
}

Routine AwardGame::StarDistrib(int from_i, int to_i) {
    const int flights = to_i - from_i;
    starRef = from_i;
    for (int flight = 0; flight < flights; ++flight) {
        GameObject& flying = Instantiate(starPrefab, populateUnder->gameObject());
        flying.SetLocalScale({kFlyingStarScale, kFlyingStarScale});
        starInstant = flying;
        // The landing fills the slot that starRef names at that moment. The flight takes 0.5
        // seconds and the next star leaves after 0.51, so starRef still names this star's slot; a
        // shorter pause would fill the wrong one.
        Tween::Move(flying, starWins.at(starRef + 1)->gameObject().Position(), kFlightSeconds)
            .OnComplete(this, [this, star = Ref<GameObject>(&flying)] {
                FillStar();
                Destroy(star);
            });
        ++starRef;
        co_await Seconds(kBetweenFlights);
    }
    // starWin still holds the undivided total here, so five or more means that GiveBonus has paid.
    // The bonus count must be taken before the leftover replaces the total.
    if (starWin < kTrackSlots) co_return;
    const int bonuses = starWin / kTrackSlots;
    starWin = starRemain;
    starRemain = 0;
    panelResult->SetActive(true);
    soulQtyAward->text = Text(Translated("awardBonusPaid_id"), " ", Souls(bonuses * kBonusSouls));
    victoryAward->gameObject().SetActive(false);
    treeAward->gameObject().SetActive(false);
    ShowTrack(0);
}

void AwardGame::FillStar() {
    // starRef can be -1 before the first flight, and the clamp turns that into slot 0.
    starWins.at(std::clamp(starRef, 0, kTrackSlots - 1))->sprite = star;
}

void AwardGame::ShowTrack(int stars) {
    for (int slot = 0; slot < kTrackSlots; ++slot) starWins.at(slot)->sprite = slot < stars ? star : starBlack;
}
