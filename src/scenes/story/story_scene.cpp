#include "scenes/story/story_scene.h"

#include "frontend/intro/panel_initializing.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "opponent/bot_sparthen.h"
#include "profile/player_data.h"
#include "progression/results/victory.h"
#include "progression/story/story_duel_start.h"
#include "progression/story/story_unlocker.h"
#include "scenes/balance/reward_lists.h"
#include "scenes/balance/story_waves.h"
#include "scenes/battle/interface/intro_panel.h"
#include "scenes/battle/interface/wave_board.h"
#include "scenes/battle/pieces/computer_side.h"
#include "scenes/rewards/advertisements.h"
#include "scenes/rewards/chest_panel.h"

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

// A level against the computer, which starts once both players have been presented.
void AddDuel(BattleScene& battle, const StoryLevel& level, int number) {
    GameObject::Create("StoryUnlocker").Add<StoryUnlocker>().worldNumb = number;
    BotChatNoir& rival = AddComputerSide(battle, true, *level.rival);
    rival.botSparthen->startSparthen = level.rivalSparthen;
    PanelInitializing& intro = AddIntroPanel(battle);
    GameObject::Create("StoryDuelStart").Add<StoryDuelStart>().Set(rival, intro);
}

// The level's chest, which the victory's continue opens, and which leads on to the next level.
void AddStoryChest(int number) {
    GameObject& screen = ChestScreen();
    const RewardLists& lists = RewardLists::Get();
    const bool listed = number <= static_cast<int>(lists.story.size());
    GiveReward& chest = AddChestPanel(screen, screen,
                                      {.name = "StoryChest",
                                       .rewards = listed ? lists.story[number - 1] : std::vector<RewardTypeList>{},
                                       .storyMode = true,
                                       .supQty = lists.storySupplement});
    chest.continueButton->onClick.Subscribe(&chest, [] {
        if (Victory* victory = FindByType<Victory>()) victory->NextScene();
    });
}

// The first level not won yet, or the first of all once every one is.
int NextLevel() {
    const std::vector<bool>& won = PlayerDATA::playerData->lvlArray;
    const int count = static_cast<int>(StoryWaves::Get().levels.size());
    for (int level = 1; level <= count; ++level) {
        if (level > static_cast<int>(won.size()) || !won[level - 1]) return level;
    }
    return 1;
}

}  // namespace

void BuildStoryScene() {
    const int number = NextLevel();
    const StoryLevel& level = StoryWaves::Get().levels.at(number - 1);
    const bool duel = level.rival.has_value();
    BattleScene battle = BuildBattle({.lives = level.lives,
                                      .opponentLives = level.lives,
                                      .startSparthen = level.startSparthen,
                                      .wardenPanel = duel,
                                      .spellPanel = true});
    GameObject::Create("TutorialManager").Add<TutorialManager>().currentLvl = number - 1;
    duel ? AddDuel(battle, level, number) : AddSurvival(battle, level, number);
    AddAdvertisements();
    AddStoryChest(number);
}
