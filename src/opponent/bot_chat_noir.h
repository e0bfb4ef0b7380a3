#pragma once

#include "battle/player_info.h"
#include "opponent/bot_player.h"
#include "platform/graphics.h"
#include "platform/scene.h"

class BotBuild;
class MyGroundPlayer;
class BotPollution;
class BotSparthen;
class BotSpawn;
class BotUpgrader;
class GridVorl;
class ZivozudLife;

// The computer opponent's controller: the one every battle asks whether the other side is the computer, which is then
// always owner 2 and plays on this device.
class BotChatNoir : public Component {
public:
    static constexpr Singleton<BotChatNoir> botChatNoir{};

    // The profiles for the full grounds and solo scenes, and those handed out on the half ground, by the same index.
    std::vector<BotPlayer> botBehaviour;
    std::vector<BotPlayer> botBehaviourHalf;
    Ref<BotBuild> botBuild;
    Ref<BotPollution> botPollution;
    Ref<BotSparthen> botSparthen;
    Ref<BotSpawn> botSpawn;
    Ref<BotUpgrader> botUpgrader;
    Sprite lvl1Sprite, lvl2Sprite;  // the computer's rank in the waiting room
    bool aIsolo = false;            // it plays a solo level, and ends with its scene
    BotLvl aiLvl = BotLvl::stupidBot;
    float timeBeforeBotPlays = 0;  // the waiting room's countdown value at which it takes the seat
    GroundType groundType = GroundType::full;

    std::string botName;  // of the profile that plays
    bool botPlaying = false;
    bool botIsInit = false;  // its side of this battle is wired
    int botNumb = 0;         // the chosen profile's index
    BotPlayer botPlayer;     // the profile playing now
    std::vector<BotPlayer> botWhoPlayed;
    bool botHasPlayed = false;

    // Its side of the battle.
    Ref<GameObject> botZivozud;
    Ref<ZivozudLife> botZivozudlife;
    Ref<GameObject> botGround;
    Ref<GameObject> botTreeFolder;
    Ref<GameObject> botSpawnFolder;
    Ref<GridVorl> botMapGridVorl;
    Ref<GameObject> botSpawnStart;
    Ref<MyGroundPlayer> myGroundPlayer;  // the local player's, online

    // Chooses the profile and hands it to the behaviours; a solo controller then wires itself.
    void StartInit(GroundType groundType_i);
    // A solo controller's profile, that of its level, named before it starts.
    void ChooseSoloProfile();
    // Takes the side that `PlayerInfo` names as the opponent's, and starts the behaviours.
    void InitSoloMode();
    // Takes that ground of an online battle, under that name, with that base.
    void BotNetSpawn(GameObject& botGround_i, const std::string& botGroundName_i, GameObject& botZivozud_i);
    void CheckTheBot();
    void PickUpAnotherOne();

    // The computer is the opponent in this battle, so everything happens on this device.
    static bool Playing() { return botChatNoir && botChatNoir->botPlaying; }
    // Notes one result for the leaderboard, counted from the computer's side.
    void BotStatsUpdater(const std::string& botName_i, bool botWin);

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void CheckIfStartBot();
    void HandOut(GroundType groundType_i);

    Ref<BotChatNoir> lobbyController_;  // that a solo one stands in for while its scene lasts
};
