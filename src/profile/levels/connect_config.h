#pragma once

#include "platform/remote_config.h"
#include "platform/scene.h"

// Fetches the operator's balancing values at launch and hands them to the level registries.
class ConnectConfig : public Component {
public:
    static constexpr Singleton<ConnectConfig> connectConfig{};

    bool forceVersion = false;
    // The bounds of the computer opponent's wait, in seconds.
    int minWait = 3;
    int maxWait = 5;
    int motherTreeBaseLife = 15;

private:
    void Awake() override;
    void SetNewDatas(const RemoteConfig::Response& response);
    Routine WaitAndGetLevel();
};
