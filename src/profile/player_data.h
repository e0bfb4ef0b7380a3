#pragma once

#include "platform/database.h"
#include "profile/cards/ennemy_data.h"
#include "profile/cards/item_data.h"

// One computer profile's results against the player, until the leaderboard of its ground takes them in.
struct BotPlayTracker {
    std::string botName;
    int victories = 0;
    int defeat = 0;
    bool halfGround = false;
};

// Why the profile's load stopped.
enum class LoadProblem { none, deviceStorage, backend, damagedProfile, noVersion };

// The signed-in player's profile, and the game's one way to the database. Whoever changes a field also writes its node.
class PlayerDATA : public Component {
public:
    static constexpr Singleton<PlayerDATA> playerData{};
    static constexpr int kStoryLevels = 8;
    static constexpr int kHalfStoryLevels = 3;
    static constexpr int kFullHearts = 5;

    // Their order gives the default decks.
    std::vector<const EnnemyData*> allWardenData;
    std::vector<const ItemData*> allDTDatas;

    std::string version;  // that the backend requires
    std::int64_t currentTimeStamp = 0;
    int victoryNumb = 0;
    int victoryNumbHalf = 0;
    int defeatNumb = 0;
    int defeatNumbHalf = 0;
    int playerLvl = 0;
    int soulQty = 0;
    int seedQty = 0;
    int waterQty = 0;
    int treeQty = 0;
    std::vector<bool> lvlArray;  // entry N - 1: story level N is won
    std::vector<bool> lvlHalfArray;
    bool checkFirstSeed = false;

    // The last battle's result, until the lobby has shown it.
    bool win = false;
    bool winHalf = false;
    bool lost = false;
    bool givenUp = false;  // the battle was lost by giving it up, which pays no souls
    int starWon = 0;
    std::vector<BotPlayTracker> botTrackerList;

    std::int64_t currentBonusTimeStamp = 0;  // of the super-soul advertisement
    float currentRewardBonus = 0;
    int currentPlayerLife = 0;  // hearts
    std::int64_t lifeTimeStamp = 0;
    std::vector<const EnnemyData*> wardenDeck;
    std::vector<const ItemData*> dTDeck;

    bool cloudConnected = false;  // loaded, with the server's clock set
    LoadProblem loadProblem = LoadProblem::none;
    std::string damagedNode;

    // Creates the profile if need be and loads it. After a `loadProblem` it may be called again.
    void InitCloud();
    Task<std::int64_t> GetTimeStamp();

    // These write under the user's node, at a path of one to three keys joined by "/", and report nothing.
    enum class ValueKind { boolean, text };
    static void UpdateDB(const std::string& userUniqueID_i, const std::string& path_i, int qty_i);
    static void UpdateDBfloat(const std::string& userUniqueID_i, const std::string& path_i, float qty_i);
    // A boolean "true" or "false", or the text "timestamp" for the server's time.
    static void UpdateDBBool(const std::string& userUniqueID_i, const std::string& path_i, ValueKind type,
                             const std::string& value_i);
    static void RemoveFromData(const std::string& userUniqueID_i, const std::string& path_i);

    // Sets a counter or a currency, such as `&PlayerDATA::soulQty`, and writes it for the signed-in player.
    void Store(int PlayerDATA::*counter, int value);
    // Reads the counter of that name into its field.
    Task<int> RetrieveIntData(const std::string& userUniqueID_i, const std::string& dataType_i);

    static void UpdateLeaderboard(const std::string& leaderBoard_i, const std::string& userName_i, int score_i,
                                  int defeat_i);
    static void RemoveFromLeaderboard(const std::string& leaderboard_i, const std::string& userName_i);
    // Hands the board to its `LeaderboardPanel`.
    void GetLeaderBoard(const std::string& leaderBoard_i) { StartRoutine(GetCurrentLeaderboard(leaderBoard_i)); }

private:
    void Awake() override;
    void Start() override;
    Routine GetCurrentLeaderboard(std::string leaderBoard_i);

    // The load chain; each starts the next.
    Routine CheckFirstConnectionV2(std::string userUniqueID_i);
    Routine GetAllDatas(std::string userUniqueID_i);
    Routine GetGameVersion();
    Routine UpdateServerTimeStamp();
    Routine CheckAndUpdateItemList();
    void HandleTimeStampChange(const DataNode& stamp);
    // Warns of a failed read.
    static bool Failed(const Task<DataNode>& read);
    bool StopsChain(const Task<DataNode>& read);

    bool listening_ = false;
};
