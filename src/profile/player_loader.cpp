/*
 * Fills the panel's labels from PlayerDATA and works out the player's level from the victories.
 * The two update methods change the profile and its label together. The profile must exist before
 * the panel starts.
 */
#include "profile/player_loader.h"

#include "platform/device.h"
#include "platform/text_format.h"
#include "profile/player_data.h"

namespace {
constexpr int kVictoriesALevel = 10;
constexpr int kTopLevel = 5;
}  // namespace

void PlayerLoader::LoadDataPlayer() {
    PlayerDATA& profile = *PlayerDATA::playerData;
    gameVersion->text = Device::AppVersion();
    soulQtyTxt->text = Text(profile.soulQty);
    seedQtyTxt->text = Text(profile.seedQty);
    waterQtyTxt->text = Text(profile.waterQty);
    treeQtyTxt->text = Text(profile.treeQty);
    victoryTxt->text = Text(profile.victoryNumb);
    defeatTxt->text = Text(profile.defeatNumb);
    victoryHalfTxt->text = Text(profile.victoryNumbHalf);
    defeatHalfTxt->text = Text(profile.defeatNumbHalf);

    // Ten victories make a level: 0 to 9 give 1, 27 give 27 / 10 + 1 = 3, and from 40 on the clamp
    // holds it at 5.
    profile.playerLvl = std::clamp(profile.victoryNumb / kVictoriesALevel + 1, 1, kTopLevel);
    playerLvlTxt->text = Text(profile.playerLvl);
    const Sprite icons[] = {lvl1Sprite, lvl2Sprite, lvl3Sprite, lvl4Sprite};
    // There are four icons for levels 1 to 4, so level 5 must not index the array.
    if (profile.playerLvl < kTopLevel) playerIcon->sprite = icons[profile.playerLvl - 1];
}

void PlayerLoader::UpdatePlayerSoulQty(int newQty_i) {
    soulQtyTxt->text = Text(PlayerDATA::playerData->soulQty = newQty_i);
}

void PlayerLoader::UpdatePlayerWaterQty(int newQty_i) {
    waterQtyTxt->text = Text(PlayerDATA::playerData->waterQty = newQty_i);
}
