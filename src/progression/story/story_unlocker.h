#pragma once

#include "platform/graphics.h"
#include "platform/scene.h"
#include "platform/ui.h"

class ZivozudLife;

// One story level. On the world map (`story` false) it is the level's button: open or not, its three stars and its
// chest. Inside the level's battle (`story` true) it watches both bases and opens the next level when the opponent's
// falls; the victory screen and the chest read its number and series.
class StoryUnlocker : public Component {
public:
    static constexpr int kStars = 3;
    static constexpr int kLastFullWorld = 8;  // whose victory completes the tutorial

    bool halfMode = false;  // of the half-ground series
    int worldNumb = 1;      // the level's number, from 1
    // On the map.
    Ref<Button> button;
    Sprite starSprite;
    std::vector<Ref<Image>> star;  // slot k - 1 shows star k
    Ref<Image> coffin;
    Sprite coffinOpen;
    bool test = false;  // erases every preference, once
    bool story = true;  // a tracker inside the level; a map button clears it
    bool tutorial = false;
    // In the level.
    bool stopUpdate = false;  // the outcome is taken
    Ref<ZivozudLife> MyzivozudLife;
    Ref<ZivozudLife> OpponentzivozudLife;
    int sceneIndex = 0;
    std::string sceneName;

    bool Story() const { return story; }
    bool Tutorial() const { return tutorial; }

    // The preference keys of this level's series and stars.
    std::string WorldKey() const;
    std::string StarKey(int starNumb_i) const;
    std::string ChestKey() const;
    // Whether the profile holds this level as won.
    bool Won() const;
    // Whether this device owes the level's chest: won, and closed before the chest paid.
    bool ChestDue() const;
    void SetChestDue(bool due) const;

    // Opens the next level of the series; repeats change nothing.
    void UnlockLvl();
    void UpdateStars(int starNumb_i, int boolState_i);
    // The own base has fallen: the level is lost and nothing is stored.
    void TrackLost();

private:
    void Start() override;
    void Update() override;
    void ShowOnMap();
    // `next`: the level to play now.
    void ShowOpen(bool next);
    void StartTracking();
    void TrackWon();
};
