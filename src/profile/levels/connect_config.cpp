/*
 * Asks for the remote balancing values on waking and, when a fresh answer arrives, overwrites the
 * bonus tables of the trees, the mother tree and the wardens. Replacing a table does not change
 * the bonus in force, so a delayed routine then has both registries work theirs out again from the
 * stored levels.
 */
#include "profile/levels/connect_config.h"

#include "platform/log.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/levels/warden_data_evolve.h"

namespace {

constexpr int kTopCardLevel = 10;
constexpr int kTopMotherLevel = 5;
constexpr float kReloadSeconds = 10;

// The values of keys such as "arrowTree_lvl2BonusDmg_config"; a missing one is 0.
std::vector<int> ByLevel(const std::string& card, const char* bonus, int firstLevel, int lastLevel) {
    // Entry 0 belongs to the first level asked for: levels 2 to 10 give nine values, with level 5
    // at index 3. A missing key therefore puts a 0 in the table rather than keeping the built-in
    // number.
    std::vector<int> values;
    for (int level = firstLevel; level <= lastLevel; ++level) {
        values.push_back(RemoteConfig::GetInt(Text(card, "_lvl", level, bonus, "_config")));
    }
    return values;
}

// The remote keys spell one warden in their own way.
std::string RemoteWord(WardenCode code) {
    return code == WardenCode::wospper ? "wosper" : NameOf(code);
}

}  // namespace

void ConnectConfig::Awake() {
    if (!connectConfig.KeepFirst(this)) Log::Error("Connect Config is destroyed");
    // Subscribing comes before the fetch so that its completion cannot be missed.
    RemoteConfig::OnFetchCompleted().Subscribe(this, &ConnectConfig::SetNewDatas);
    RemoteConfig::Fetch({}, {});
}

void ConnectConfig::SetNewDatas(const RemoteConfig::Response& response) {
    constexpr const char* kOrigins[] = {"Default", "Cached", "Remote"};
    Log::Info("ConfigResponse :", response.status == RemoteConfig::Status::Success ? "Success" : "Failed",
              " Config Origin :", kOrigins[static_cast<int>(response.origin)]);
    // Default or cached values stop here, leaving the tables and the wait bounds as they were.
    if (response.origin != RemoteConfig::Origin::Remote) return;
    Log::Info("the new dmg of arrow is :", RemoteConfig::GetInt("arrowTree_lvl5BonusDmg_config"));

    forceVersion = RemoteConfig::GetBool("forceVersion_config");
    minWait = RemoteConfig::GetInt("botMinWait_config");
    maxWait = RemoteConfig::GetInt("botMaxWait_config");

    DTdatasEvolution& trees = *DTdatasEvolution::dTdatasEvolution;
    for (DTtype type : AllMembers<DTtype>())
        trees.Of(type).bonusFromLevel2 = ByLevel(NameOf(type), "BonusDmg", 2, kTopCardLevel);
    trees.motherTree_LvlBonusLife = ByLevel("motherTree", "BonusLife", 2, kTopMotherLevel);
    // Warden lists start at level 1, the tree lists at level 2; the registries' index arithmetic
    // relies on this difference.
    for (WardenCode code : AllMembers<WardenCode>()) {
        WardenDataEvolve::wardenDataEvolve->Of(code).lvlBonusLife =
            ByLevel(RemoteWord(code), "BonusLife", 1, kTopCardLevel);
    }
    StartRoutine(WaitAndGetLevel());
}

Routine ConnectConfig::WaitAndGetLevel() {
    co_await Seconds(kReloadSeconds);
    DTdatasEvolution::dTdatasEvolution->GetMyTreeCurrentLvl();
    WardenDataEvolve::wardenDataEvolve->GetMyWardenCurrentLvl();
}
