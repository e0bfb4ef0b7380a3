#include "scenes/story/story_scene.h"

#include "frontend/tutorial/tutorial_manager.h"
#include "progression/story/story_unlocker.h"
#include "scenes/balance/story_waves.h"
#include "scenes/battle/interface/wave_board.h"

namespace {

// A level that is won by surviving its waves.
void AddSurvival(BattleScene& battle, const StoryLevel& level, int number) {
    GameObject::Create("StoryUnlocker").Add<StoryUnlocker>().worldNumb = number;
    WaveManagement& waves = AddWaveRunner(battle);
    waves.waveCooldown = level.waveCooldown;
    waves.ennemyWaveManagers = level.waves;
    waves.winSurvive = true;
    waves.eventVal = "wave";
    waves.InitChrono();
    waves.canSpawn = waves.runChrono = true;
}

}  // namespace

void BuildStoryScene() {
    constexpr int kLevel = 1;
    const StoryLevel& level = StoryWaves::Get().levels.at(kLevel - 1);
    BattleScene battle = BuildBattle(
        {.lives = level.lives, .startSparthen = level.startSparthen, .wardenPanel = false, .spellPanel = true});
    GameObject::Create("TutorialManager").Add<TutorialManager>().currentLvl = kLevel - 1;
    AddSurvival(battle, level, kLevel);
}
