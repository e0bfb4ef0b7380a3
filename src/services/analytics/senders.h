#pragma once

#include <optional>

#include "platform/date_time.h"
#include "platform/scene.h"

// What the game tells the analytics service about a player's way through it.
namespace Vorlanth::Analytics {

struct TutoAnalytics {
    static void EventLevelStart_AnalyticsFB(const std::string& sceneName_i);
    static void EventLevelEnd_AnalyticsFB(const std::string& winOrLoose_i, const std::string& sceneName_i);
    static void EventCheckFirstSeed_AnalyticsFB();
    static void EventStepStory_AnalyticsFB(const std::string& sceneName_i, const std::string& stepName_i,
                                           const std::string& startEnd_i);
};

struct AdAnalytics {
    static void EventAdDisplayed_AnalyticsFB(const std::string& adRef_i);
};

// Reports the use of the lobby.
class GameUtilization : public Component {
public:
    static constexpr Singleton<GameUtilization> gameUtilization{};

    void Event_DailyReward();
    void EventButtonBattle_AnalyticsFB();

private:
    void Awake() override { gameUtilization.KeepFirst(this); }
    void Start() override;

    DateTime currentDateTime;  // of the launch
};

// Reports a player's first launch and each return.
class OnBoarding : public Component {
public:
    static constexpr Singleton<OnBoarding> onBoarding{};

    void EventFirstOpen_AnalyticsFB();
    // Silent when no earlier visit was stored at launch.
    void Event_GetTimeBetweenGameSession(int connectNumb_i);
    void Event_PlayerFidelity(int connectNumb_i);

private:
    void Awake() override { onBoarding.KeepFirst(this); }
    void Start() override;

    DateTime currentDateTime;  // of the launch
    std::optional<DateTime> lastConnectDate;
};

}  // namespace Vorlanth::Analytics
