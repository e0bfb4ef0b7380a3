#pragma once

#include "platform/notifications.h"
#include "platform/scene.h"

// Schedules the reminders that call an absent player back.
class MobileNotification : public Component {
public:
    static constexpr Singleton<MobileNotification> mobileNotification{};

    float basicNotification = 1;  // days to the call to arms
    std::string channelId = "channel_default";

    void TreeIsReady();
    void TheTreeEvolution(const std::string& dTname_i, float evolTime);  // hours

private:
    void Awake() override { mobileNotification.KeepFirst(this); }
    void Start() override;
    void OnPauseOrResume();
    Notifications::Notification CallToArms(std::string text) const;

    int identifier = 0;  // of the call to arms
};
