/*
 * Turns game events into analytics messages with a single text value. The public methods choose
 * the event, its parameter and the parts, and Send puts the player's name in front, reports the
 * result and logs it. The two components note the launch time in Start, so their dated events
 * depend on it having run; they also share the stored date of the last visit, which either can
 * overwrite.
 */
#include "services/analytics/senders.h"

#include "platform/analytics.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "profile/account/authentificate.h"
#include "profile/player_pref_save.h"

namespace Vorlanth::Analytics {
namespace {

constexpr auto kLastConnectDate = "lastConnectDate";

// Sends the player's name and the parts, joined by underscores.
void Send(const std::string& event, const std::string& parameter, const auto&... parts) {
    const Authentificate* account = Authentificate::authentificate;
    // Each part gets its own leading underscore: without an account, the parts "Map" and "1.0"
    // give "localTest_Map_1.0". The call below needs its leading `::` because in this namespace
    // the bare name Analytics means Vorlanth::Analytics.
    const std::string value = Text(account ? account->UserName : "localTest", Text('_', parts)...);
    ::Analytics::LogEvent(event, parameter, value);
    Log::Info("Analytics=>", event, " : ", value);
}

std::string MarkedVersion() {
    // GameUtilization and OnBoarding send the version with this "v", while the story and
    // advertisement events send it bare.
    return 'v' + Device::AppVersion();
}

void RememberVisit(DateTime time) {
    // OnBoarding::Start parses this text at a later launch, so ToText and Parse must agree on the
    // format.
    PlayerPrefSave::SaveStringPref(kLastConnectDate, time.ToText());
}

}  // namespace

void TutoAnalytics::EventLevelStart_AnalyticsFB(const std::string& sceneName_i) {
    Send("Story_LevelStart", "startScene", sceneName_i, Device::AppVersion());
}

void TutoAnalytics::EventLevelEnd_AnalyticsFB(const std::string& winOrLoose_i, const std::string& sceneName_i) {
    // The result comes last in the value, after the scene and the version, although it is the
    // first argument.
    Send("Story_LevelEnd", "winOrLoose", sceneName_i, Device::AppVersion(), winOrLoose_i);
}

void TutoAnalytics::EventCheckFirstSeed_AnalyticsFB() {
    Send("Story_LevelEnd", "winOrLoose", Device::AppVersion());
}

void TutoAnalytics::EventStepStory_AnalyticsFB(const std::string& sceneName_i, const std::string& stepName_i,
                                               const std::string& startEnd_i) {
    Send("TutoStep", "tutorialSteps", sceneName_i, Device::AppVersion(), stepName_i, startEnd_i);
}

void AdAnalytics::EventAdDisplayed_AnalyticsFB(const std::string& adRef_i) {
    Send("Advertisement", "adRef", adRef_i, Device::AppVersion());
}

void GameUtilization::Start() {
    currentDateTime = Device::Now();
}

void GameUtilization::Event_DailyReward() {
    Send("DailyReward", "dailyReward", MarkedVersion(), currentDateTime.DayMonthYear());
    RememberVisit(currentDateTime);
}

void GameUtilization::EventButtonBattle_AnalyticsFB() {
    Send("ButtonBattle", "buttonBattle", MarkedVersion());
}

void OnBoarding::Start() {
    currentDateTime = Device::Now();
    // Kept in a member, so that a visit remembered later in the session does not change the gap
    // that is reported.
    lastConnectDate = DateTime::Parse(Preferences::GetString(kLastConnectDate));
}

void OnBoarding::EventFirstOpen_AnalyticsFB() {
    Send("PlayerFirstOpen", "playerFirstOpen", MarkedVersion(), currentDateTime.DayMonthYear());
}

void OnBoarding::Event_GetTimeBetweenGameSession(int connectNumb_i) {
    // With no earlier date there is no gap to measure.
    if (!lastConnectDate) return;
    const auto daysBetween = static_cast<float>(currentDateTime.DaysSince(*lastConnectDate));
    Send("PlayersInBetweenGameSession", "playersInBetweenGameSession", MarkedVersion(), connectNumb_i, daysBetween);
}

void OnBoarding::Event_PlayerFidelity(int connectNumb_i) {
    Send("PlayerFidelity", "Fidelity", MarkedVersion(), connectNumb_i, currentDateTime.DayMonthYear());
    // Stores the launch time, not the moment of the call, so the next gap is counted from launch
    // to launch.
    RememberVisit(currentDateTime);
}

}  // namespace Vorlanth::Analytics
