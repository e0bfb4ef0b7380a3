#pragma once

#include "platform/ui/image.h"

class VorlanthAchievementListener;

// Lights the red dot on the quest button while some quest row has a reward waiting.
class AchiveNotification : public Component {
public:
    Ref<Image> redDot;
    std::vector<Ref<VorlanthAchievementListener>> allQuests;  // the rows below it
    int countRewardToTake = 0;

    void VerifyNotification();
    void ShowNotify(bool notificationStatus_i);

private:
    void Start() override;
};
