#pragma once

#include "platform/date_time.h"
#include "platform/ui.h"

// The lobby's daily gift, on its button. It follows the device's clock: once that has passed the stored time the
// gift shows, and claiming it opens the chest on the same object and sets the next time `daysToWait` days on.
class DailyReward : public Component {
public:
    Ref<GameObject> panelReward;
    int daysToWait = 1;
    bool dailyRewardInit = false;  // a next time was stored before
    double daysLeft = 0;
    Ref<Image> giftImage;      // shown only while the gift waits
    DateTime currentDateTime;  // when the lobby started
    DateTime nextDateTime;

    // The gift button.
    void GetReward();
    void CloseReward();
    void CheckReward();
    void SetNextDateTime(int days_i);

private:
    void Start() override;
};
