/*
 * Lists the waiting room and one battle scene per online ground type, with the names they are
 * opened by.
 */
#include "scenes/battle/online/online_scenes.h"

#include "scenes/battle/online/online_battle.h"
#include "scenes/waiting/waiting_scene.h"

namespace {

constexpr GroundType kModes[] = {GroundType::half, GroundType::full, GroundType::fullDef};

}  // namespace

std::string OnlineSceneName(GroundType ground) {
    switch (ground) {
        case GroundType::half: return "BattleHalf";
        case GroundType::full: return "BattleFull";
        case GroundType::fullDef: return "BattleFullDef";
    }
    return {};
}

std::vector<SceneDefinition> OnlineScenes(int firstBuildIndex) {
    std::vector<SceneDefinition> scenes{{firstBuildIndex, "Waiting", BuildWaitingScene}};
    // The index grows before use, as the waiting room has the first: from 5, the battles get 6, 7
    // and 8.
    for (const GroundType ground : kModes)
        scenes.push_back({++firstBuildIndex, OnlineSceneName(ground), [ground] { BuildOnlineBattle(ground); }});
    return scenes;
}
