/*
 * Picks the profile the computer plays with, passes it to the builder, spawner and upgrader, and
 * connects them to their ground. Online, Update follows the active scene: it resets in the lobby,
 * takes a seat in the waiting room and starts the builder in the battle. In solo play StartInit
 * does everything in one go, with the ground taken from PlayerInfo. The profile has to be handed
 * out before the helpers are initialized, since the builder draws its think time from the level.
 * `botNumb` indexes the full and the half profile lists alike, so both must keep the same order.
 */
#include "opponent/bot_chat_noir.h"

#include "battle/base/zivozud_life.h"
#include "battle/grid/grid_vorl.h"
#include "multiplayer/multiplayer_settings.h"
#include "multiplayer/setup/my_ground_player.h"
#include "multiplayer/setup/net_spawn.h"
#include "multiplayer/waiting/waiting_room.h"
#include "opponent/bot_build.h"
#include "opponent/bot_sparthen.h"
#include "opponent/bot_spawn.h"
#include "opponent/bot_upgrader.h"
#include "platform/log.h"
#include "platform/random.h"
#include "profile/player_data.h"

namespace {

// The object and all below it, each before its children.
void ForEachAtOrBelow(GameObject& root, const std::function<void(GameObject&)>& visit) {
    visit(root);
    // The children are read after the parent's visit, so an object that the visit puts below it is
    // walked as well.
    for (const Ref<GameObject>& child : root.Children()) ForEachAtOrBelow(*child, visit);
}

}  // namespace

// A solo controller stands in for the lobby's while its scene lasts, and hands the place back when it goes.
void BotChatNoir::Awake() {
    const BotChatNoir* held = botChatNoir.Get();
    if (aIsolo && held && !held->aIsolo) {
        // Only a lobby controller is remembered and replaced; a second solo controller has to pass
        // the claim below like any other.
        lobbyController_ = botChatNoir.Get();
        return botChatNoir.Set(this);
    }
    if (!botChatNoir.Claim(this)) return Destroy(gameObject());
    if (aIsolo) return;
    gameObject().KeepAcrossScenes();
}

void BotChatNoir::OnDestroy() {
    // The place is handed back only if this controller still holds it.
    if (aIsolo && botChatNoir.Get() == this) botChatNoir.Set(lobbyController_);
}

void BotChatNoir::Update() {
    if (!aIsolo) CheckIfStartBot();
}

// Rests in the lobby, takes the empty seat in the waiting room at its chosen second, and wires itself to the other
// ground once the battle's grounds bear their names.
void BotChatNoir::CheckIfStartBot() {
    const MultiplayerSettings* settings = MultiplayerSettings::multiplayerSettings;
    if (!settings) return;
    const std::string& scene = Scenes::Active().name;
    if (scene == settings->multiLobby) {
        // Clearing both flags lets the next battle seat and wire the computer anew.
        botPlaying = botIsInit = false;
        if (botBuild) botBuild->RefactorizeBuild();
    }
    WaitingRoom* room = WaitingRoom::room;
    if (scene == settings->waitingScene && room && room->timeLeftBeforeKicked == timeBeforeBotPlays) {
        // Only an empty seat is taken: a countdown that a full room froze at this second gives nothing away.
        if (room->myActorNumber == 1 && (botPlaying || room->numbCurrentPlayer < settings->maxPlayers)) {
            // The countdown shows the same second for many frames. Once set, this flag keeps the
            // test above true in them, even if the room then counts as full.
            botPlaying = true;
            room->ForceLaunchGame(settings->maxPlayers, botName);
        }
        // The two first levels show the first rank, a leaf the second; a higher level leaves the seat's icon as it is.
        const BotLvl level = botBehaviour.at(botNumb).botLvl;
        if (room->player2Icon && (level == BotLvl::stupidBot || level == BotLvl::youngBuds))
            room->player2Icon->sprite = lvl1Sprite;
        if (room->player2Icon && level == BotLvl::leaf) room->player2Icon->sprite = lvl2Sprite;
    }
    if (scene == settings->multiplayerScene && botPlaying && !botIsInit && FindByName("Ground1")) {
        // Set before the work, so the wiring is tried once per battle and not on each frame.
        botIsInit = true;
        const Ref<GameObject> setUp = FindByName(NetSpawn::kObjectName);
        // The position comes before the builder, which refuses to start while the controller has
        // no ground, grid or path start.
        if (NetSpawn* spawn = setUp ? setUp->Get<NetSpawn>() : nullptr) spawn->AttributeBotPosition(*this);
        Log::Info("BotCHatNoir is Initialized to Play");
        if (botBuild) botBuild->InitializeBotBuilder();
    }
}

void BotChatNoir::BotNetSpawn(GameObject& botGround_i, const std::string& botGroundName_i, GameObject& botZivozud_i) {
    botGround = botGround_i;
    botGround_i.SetName(botGroundName_i);
    botZivozud = botZivozud_i;
    // Parts are recognised by their exact names; if a part is renamed, its reference keeps the
    // value it had before.
    ForEachAtOrBelow(botGround_i, [&](GameObject& part) {
        if (part.Name() == "ZivozudPos") {
            botZivozud_i.SetParent(&part);
            botZivozud_i.SetPosition(part.Position());
        } else if (part.Name() == "-TowerPlayer-") {
            botTreeFolder = part;
        } else if (part.Name() == "MapGridVorl" && groundType != GroundType::half) {
            // On a half ground the grid reference is left as it was.
            botMapGridVorl = part.Get<GridVorl>();
        } else if (part.Name() == "-Spawn-") {
            botSpawnFolder = part;
        }
    });
    botZivozudlife = botZivozud_i.GetInChildren<ZivozudLife>();
    if (botZivozudlife) {
        botZivozudlife->bot = true;
        if (botZivozudlife->Tmp_PlayerName) botZivozudlife->Tmp_PlayerName->text = botName;
        if (myGroundPlayer && myGroundPlayer->myZivozudGOis)
            botZivozudlife->opponentZivozud = myGroundPlayer->myZivozudGOis->Get<ZivozudLife>();
    }
    if (botBuild) {
        botBuild->botMapGridVorl = botMapGridVorl;
        // This prepares the occupancy grid only; the builder begins to play when CheckIfStartBot
        // initializes it.
        botBuild->InitTheGridVorl();
        botBuild->groundType = groundType;
    }
    if (groundType == GroundType::full && botSpawn) {
        botSpawn->InitializeBotSpawner();
        botSpawn->groundType = GroundType::full;
    }
    if (botUpgrader) botUpgrader->InitializeBotUpgrader();
}

void BotChatNoir::StartInit(GroundType groundType_i) {
    if (aIsolo) {
        // The order matters: HandOut reads the chosen index, and InitSoloMode starts helpers that
        // need their profile.
        ChooseSoloProfile();
        HandOut(groundType_i);
        return InitSoloMode();
    }
    // Online, only the full ground draws a profile. Other ground types reuse the index and name
    // already held, so the full ground has to come first if they are to share one opponent.
    if (groundType_i == GroundType::full) {
        // Both ends can be drawn, hence the minus one: eight profiles give 0 to 7.
        botNumb = Random::Int(0, static_cast<int>(botBehaviour.size()) - 1);
        botBehaviour[botNumb].botBehaviour = true;
        // This may move botNumb to another profile, so the name is read and the profile handed out
        // only afterwards.
        CheckTheBot();
        botName = botPlayer.botName;
    }
    HandOut(groundType_i);
}

void BotChatNoir::ChooseSoloProfile() {
    const auto level = std::ranges::find(botBehaviour, aiLvl, &BotPlayer::botLvl);
    // If no profile has the wanted level, the current index stays.
    if (level != botBehaviour.end()) botNumb = static_cast<int>(level - botBehaviour.begin());
    botBehaviour.at(botNumb).botBehaviour = true;
    botPlayer = botBehaviour[botNumb];
    botName = botPlayer.botName;
}

// A profile met earlier in this run gives way to the first of its level not met yet, if there is one.
void BotChatNoir::CheckTheBot() {
    botPlayer = botBehaviour.at(botNumb);
    // Profiles are told apart by name, so two entries with the same name count as one.
    botHasPlayed = std::ranges::find(botWhoPlayed, botPlayer.botName, &BotPlayer::botName) != botWhoPlayed.end();
    botHasPlayed ? PickUpAnotherOne() : botWhoPlayed.push_back(botPlayer);
}

void BotChatNoir::PickUpAnotherOne() {
    const BotLvl level = botPlayer.botLvl;
    const auto met = [this](const BotPlayer& profile) {
        return std::ranges::find(botWhoPlayed, profile.botName, &BotPlayer::botName) != botWhoPlayed.end();
    };
    const auto of = [level](const BotPlayer& profile) { return profile.botLvl == level; };
    // With leaf profiles A, B and C, of which A and B have been met, drawing A or B gives C. Once
    // C has been met too, the next repeated draw falls back to A, the first of the level.
    auto pick =
        std::ranges::find_if(botBehaviour, [&](const BotPlayer& profile) { return of(profile) && !met(profile); });
    const bool fresh = pick != botBehaviour.end();
    // This search finds something, because the profile being replaced comes from the same list and
    // has that level.
    if (!fresh) pick = std::ranges::find_if(botBehaviour, of);
    botNumb = static_cast<int>(pick - botBehaviour.begin());
    pick->botBehaviour = true;
    botPlayer = *pick;
    // A repeated profile is already in the list, so only a fresh one is added.
    if (fresh) botWhoPlayed.push_back(botPlayer);
}

void BotChatNoir::HandOut(GroundType groundType_i) {
    groundType = groundType_i;
    const bool half = groundType_i == GroundType::half;
    const BotPlayer& profile = half ? botBehaviourHalf.at(botNumb) : botBehaviour.at(botNumb);
    if (botBuild) botBuild->botPlayer = profile;
    // The spawner gets no profile in the defence mode, and the upgrader none on a half ground.
    if (botSpawn && groundType_i != GroundType::fullDef) botSpawn->botPlayer = profile;
    if (botUpgrader && !half) botUpgrader->botPlayer = profile;
    Log::Info("Me, the bot ", botName, " is selected to play for the ", NameOf(groundType_i));
}

void BotChatNoir::InitSoloMode() {
    const PlayerInfo& battle = *PlayerInfo::playerInfo;
    botGround = battle.myOpponentGroundParent;
    botZivozudlife = battle.myOpponentZivozudLife;
    botTreeFolder = battle.myOpponentTreeFile;
    botSpawnFolder = battle.myOpponentSpawnFile;
    botMapGridVorl = botGround->GetInChildren<GridVorl>();
    // Cleared first, so that no start of an earlier ground remains. If several tagged starts lie
    // below the ground, the last one found is kept; if none does, the builder declines to start.
    botSpawnStart = nullptr;
    for (GameObject* start : FindAllByTag("start")) {
        if (start->IsAtOrBelow(*botGround)) botSpawnStart = start;
    }

    // The builder reads the ground, grid and path start from this controller, so all of them must
    // be set above.
    if (botBuild) botBuild->InitializeBotBuilder();
    // In the defence mode the waves are the only attack, on both sides alike.
    if (botSpawn && groundType != GroundType::fullDef) {
        botSpawn->InitializeBotSpawner();
        botSpawn->groundType = GroundType::full;
    }
    if (botUpgrader) botUpgrader->InitializeBotUpgrader();
    if (botSparthen) botSparthen->ForceStartIncome();

    botZivozudlife->bot = true;
    if (botZivozudlife->Tmp_PlayerName) botZivozudlife->Tmp_PlayerName->text = botName;
    botZivozudlife->opponentZivozud = battle.myZivozudLife;
    botPlaying = botIsInit = true;
}

void BotChatNoir::BotStatsUpdater(const std::string& botName_i, bool botWin) {
    Log::Info("bot stats update . Win is ", botWin ? "True" : "False");
    auto& trackers = PlayerDATA::playerData->botTrackerList;
    // Half-ground results have their own record; full and defence battles share the other.
    const bool half = groundType == GroundType::half;
    auto tracker = std::ranges::find_if(
        trackers, [&](const BotPlayTracker& held) { return held.botName == botName_i && held.halfGround == half; });
    // Inserting can move the list's storage, so the iterator is taken anew and points at the added
    // record.
    if (tracker == trackers.end()) tracker = trackers.insert(tracker, {.botName = botName_i, .halfGround = half});
    // The choice yields the field itself, so the increment changes the stored record.
    ++(botWin ? tracker->victories : tracker->defeat);
    Log::Info("bot ", botName_i, botWin ? " won. Updating stats" : "lost. Updating stats");
}
