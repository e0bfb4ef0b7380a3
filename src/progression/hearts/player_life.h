#pragma once

#include "platform/event.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

class AdSystem;

// One of the hearts in the lobby's row: there, or on its way back.
struct LifeToRestore {
    int heartRef = 0;
    bool lifeStatus = false;
    float timeRemaining = 0;  // whole seconds until it is back
    float percentageLifeRestored = 0;
    std::int64_t lifeTimeStamp = 0;  // the server's time at which it is back; 0 for a heart that is there
};

// The player's hearts. A battle lost outside the tutorial costs one, and the missing ones come back one at a time, half
// an hour apart, on the server's clock, so that the device's clock gains nothing.
class PlayerLife : public Component {
public:
    Ref<Label> numbOfLifeTMP;
    Ref<Image> progressBar;
    int numbOfLife = 0;
    std::vector<LifeToRestore> livesToRestore = std::vector<LifeToRestore>(5);
    int numbOfLifeMax = 5;
    std::int64_t FBtimeStamp = 0;
    std::int64_t FBtimeStampRef = 0;
    float timeRemaining = 0;
    std::int64_t lifeTimeStampRef = 0;
    int refLife = 0;
    float lifeCoolDown = 0.5f;  // hours
    std::string adRefId = "playerGetAdLife";
    Event<> OnPlayerLooseLife;
    std::int64_t lifeTimeStampRefIncrement = 0;

    int PlayerNumbLife() const { return numbOfLife; }
    float TimeRemaining() const { return timeRemaining; }

    void FireEventLooseLife() { OnPlayerLooseLife.Raise(); }
    // The button that asks for the heart advertisement; nothing happens while none is ready.
    void WatchAndAdAndGetLife();
    // A finished advertisement of that reference brings the next heart back on the next frame.
    void EL_OnAdDisplayFinished(const std::string& adRefId_i);

private:
    void Awake() override;
    void OnDisable() override;
    void Start() override;
    void Update() override { CheckRestoreLife(); }

    void EL_PlayerLooseLife();
    void InitLife();
    void ReorderLife();
    void CheckRestoreLife();
    void SubstractAlife();
    void FB_UpdateLifeNumb(int numbOfLife_i);
    void FB_UpdateLifeTimeStampRef();
    void ShowCount();
    std::int64_t CoolDownMs() const;

    Ref<AdSystem> adSystem_;
};
