#include "scenes/story/story_scene.h"

#include <algorithm>

#include "frontend/intro/panel_initializing.h"
#include "frontend/tutorial/lvl1.h"
#include "frontend/tutorial/tutorial_manager.h"
#include "opponent/bot_sparthen.h"
#include "profile/player_data.h"
#include "progression/results/victory.h"
#include "progression/story/story_choice.h"
#include "progression/story/story_duel_start.h"
#include "progression/story/story_unlocker.h"
#include "scenes/balance/reward_lists.h"
#include "scenes/balance/story_guide.h"
#include "scenes/balance/story_waves.h"
#include "scenes/battle/interface/intro_panel.h"
#include "scenes/battle/interface/wave_board.h"
#include "scenes/battle/pieces/computer_side.h"
#include "scenes/rewards/advertisements.h"
#include "scenes/rewards/chest_panel.h"
#include "scenes/story/guide.h"

namespace {

// A level that is won by surviving its waves. A guided level's script starts the countdown.
WaveManagement& AddSurvival(BattleScene& battle, const StoryLevel& level, bool guided) {
    WaveManagement& waves = AddWaveRunner(battle);
    waves.waveCooldown = level.waveCooldown;
    waves.ennemyWaveManagers = level.waves;
    waves.winSurvive = true;
    waves.eventVal = "wave";
    waves.InitChrono();
    waves.canSpawn = waves.runChrono = !guided;
    return waves;
}

// Whether the guide of the level says when its rival begins.
bool GuideStartsTheRival(const std::vector<GuideStep>* script) {
    return script && std::ranges::any_of(*script, [](const GuideStep& step) {
               return std::ranges::find(step.effects, GuideEffect::startBot) != step.effects.end();
           });
}

// A level against the computer, which starts once both players have been presented, or when its guide says.
void AddDuel(BattleScene& battle, const StoryLevel& level, const std::vector<GuideStep>* script) {
    BotChatNoir& rival = AddComputerSide(battle, true, *level.rival);
    rival.botSparthen->startSparthen = level.rivalSparthen;
    PanelInitializing& intro = AddIntroPanel(battle);
    GameObject::Create("StoryDuelStart").Add<StoryDuelStart>().Set(rival, intro, GuideStartsTheRival(script));
}

// The level's chest, which the victory's continue opens, and which leads on to the next level.
void AddStoryChest(int number, bool half) {
    GameObject& screen = ChestScreen();
    const RewardLists& lists = RewardLists::Get();
    const auto& chests = half ? lists.storyHalf : lists.story;
    const bool listed = number <= static_cast<int>(chests.size());
    GiveReward& chest = AddChestPanel(screen, screen,
                                      {.name = "StoryChest",
                                       .rewards = listed ? chests[number - 1] : std::vector<RewardTypeList>{},
                                       .storyMode = true,
                                       .supQty = lists.storySupplement});
    chest.continueButton->onClick.Subscribe(&chest, [] {
        if (Victory* victory = FindByType<Victory>()) victory->NextScene();
    });
}

// A new player goes on from one of the first levels to the next; others go back to the lobby after theirs.
bool LobbyOpen() {
    const std::vector<bool>& won = PlayerDATA::playerData->lvlArray;
    return won.size() >= TutorialManager::kLevels && won[TutorialManager::kLevels - 1];
}

int LevelsOfTheScene(int number, bool half) {
    return number <= TutorialManager::kLevels && !half && !LobbyOpen() ? TutorialManager::kLevels : number;
}

void AddManager(int number, bool half, Lvl1* guide, WaveManagement* waves) {
    auto& manager = GameObject::Create("TutorialManager").Add<TutorialManager>();
    manager.lobbyScene = "Lobby";
    manager.currentLvl = number - 1;
    manager.halfGround = half;
    manager.tutorialLvlSteps.resize(LevelsOfTheScene(number, half));
    manager.tutorialLvlSteps[number - 1] = {guide, waves};
    if (waves && guide) waves->SetEnabled(false);
}

}  // namespace

// The level picked on the map, in its series, or else the first full-ground level not won.
void BuildStoryScene() {
    const bool half = StoryChoice::Current().half;
    const std::vector<StoryLevel>& series = StoryWaves::Get().Series(half);
    const int number = TutorialManager::ChooseLevel(static_cast<int>(series.size()), half, 0) + 1;
    const StoryLevel& level = series.at(number - 1);
    const std::vector<GuideStep>* script = StoryGuide::Get().Of(number, half);
    const bool duel = level.rival.has_value();
    BattleScene battle = BuildBattle({.groundType = half ? GroundType::half : GroundType::full,
                                      .lives = level.lives,
                                      .opponentLives = level.lives,
                                      .startSparthen = level.startSparthen,
                                      .wardenPanel = duel,
                                      .spellPanel = true});
    auto& tracker = GameObject::Create("StoryUnlocker").Add<StoryUnlocker>();
    tracker.halfMode = half;
    tracker.worldNumb = number;
    tracker.tutorial = true;
    tracker.MyzivozudLife = battle.mine.base;
    // A defeat offers to try again, and to leave only once there is a lobby to go to.
    if (!LobbyOpen()) battle.ui->FindBelow("BackToLobby")->SetActive(false);
    WaveManagement* waves = duel ? nullptr : &AddSurvival(battle, level, script != nullptr);
    if (duel) AddDuel(battle, level, script);
    AddManager(number, half, script ? &AddGuide(battle, *script, waves) : nullptr, waves);
    AddAdvertisements();
    AddStoryChest(number, half);
}
