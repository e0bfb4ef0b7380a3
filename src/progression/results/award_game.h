#pragma once

#include <vector>

#include "platform/graphics.h"
#include "platform/ui.h"

// The lobby's result panel: what the last battle brought, the lost heart after a defeat, and the five-star track,
// whose fifth star pays a bonus and starts the track again with the stars left over.
class AwardGame : public Component {
public:
    static constexpr int kTrackSlots = 5;
    static constexpr int kBonusSouls = 400;
    static constexpr float kFlightSeconds = 0.5f;
    static constexpr float kBetweenFlights = 0.51f;
    static constexpr float kBetweenEffects = 0.5f;

    Ref<GameObject> panelResult;
    Ref<Label> soulQtyAward;
    Ref<Label> victoryAward;
    Ref<Label> treeAward;
    Ref<Image> victoryImage;
    Ref<Image> soulsImage;
    std::vector<Ref<ParticleSystem>> particleEffect;
    Ref<GameObject> adTv;
    Ref<Label> playerSoulQty;
    Sprite star;
    Sprite starBlack;
    std::vector<Ref<Image>> starWins;  // the track's slots
    Template starPrefab;               // the star in flight
    Ref<RectTransform> populateUnder;
    Ref<Label> supRewardQtyTxt;

    int starWin = 0;
    int starRemain = 0;
    int starRef = 0;
    bool launchBonus = false;
    Ref<GameObject> starInstant;

    // The stars of the last victory fly into the track.
    void GiveBonus();
    void AchievementCheck();
    void FillStar();

private:
    void Start() override;
    void ShowVictory();
    void ShowDefeat();
    Routine PlayEffect();
    Routine StarDistrib(int from_i, int to_i);
    void ShowTrack(int stars);
};
