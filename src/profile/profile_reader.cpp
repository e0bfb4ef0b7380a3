/*
 * Walks the user's database node and spreads its content over the profile, the device's
 * preferences, the quests and the list of tracked trees. The readers go through Field, which
 * throws `Damaged` when a required value cannot be had, and ReadProfile turns that into the
 * returned path. Nothing is rolled back, so what was stored before the bad child stays. The level
 * registries are refreshed at the end, after all the readers have succeeded.
 */
#include "profile/profile_reader.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/preferences.h"
#include "profile/levels/dt_datas_evolution.h"
#include "profile/levels/warden_data_evolve.h"
#include "services/game_services.h"

namespace {

// Leaves a reader at any depth and is caught in ReadProfile, so the readers need no error returns
// of their own.
struct Damaged {
    std::string path;
};

// A node that knows its path. Asking it for what it does not hold throws `Damaged`.
class Field {
public:
    // Holds a reference to the node, which must outlive the Field.
    Field(const DataNode& node, std::string path) : node_(node), path_(std::move(path)) {}

    // The root has an empty path, so its child is "Story" and the next one "Story/GrowSeed", with
    // no leading slash. Asking for an absent child does not throw yet, which lets callers test
    // Exists first.
    Field operator[](const std::string& key) const { return {node_[key], path_.empty() ? key : path_ + '/' + key}; }
    bool Exists() const { return node_.Exists(); }
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [key, child] : node_.Children()) keys.push_back(key);
        return keys;
    }

    bool Bool() const { return Required(node_.AsBool()); }
    // Absence means false, but a child that exists and is not a boolean still throws.
    bool BoolOrFalse() const { return Exists() && Bool(); }
    int Int() const { return Required(node_.AsInt()); }
    std::int64_t Long() const { return Required(node_.AsLong()); }
    float Float() const { return Required(node_.AsFloat()); }

private:
    template <class T>
    T Required(std::optional<T> value) const {
        // An empty optional stands for both an absent child and one of the wrong type, so both are
        // reported alike.
        if (!value) throw Damaged{path_};
        return *value;
    }

    const DataNode& node_;
    std::string path_;
};

void ReadCountersAndStory(const Field& user, PlayerDATA& profile) {
    profile.victoryNumb = user["victoryNumb"].Int();
    profile.defeatNumb = user["defeatNumb"].Int();
    profile.soulQty = user["soulQty"].Int();
    profile.seedQty = user["seedQty"].Int();
    profile.waterQty = user["waterQty"].Int();

    // Level 3 is read from "lvl3", or "lvl3Half" with the suffix, and lands at index 2. A level
    // without an entry counts as not won, so the result has `count` elements whatever is stored.
    const auto levelsWon = [&](int count, const char* suffix) {
        std::vector<bool> won;
        for (int level = 1; level <= count; ++level)
            won.push_back(user["Story"][Text("lvl", level, suffix)].BoolOrFalse());
        return won;
    };
    profile.lvlArray = levelsWon(PlayerDATA::kStoryLevels, "");
    profile.lvlHalfArray = levelsWon(PlayerDATA::kHalfStoryLevels, "Half");
    profile.checkFirstSeed = user["Story"]["GrowSeed"].Bool();

    // These two counters are optional, and an absent one leaves the profile's field as it was.
    if (user["victoryNumbHalf"].Exists()) profile.victoryNumbHalf = user["victoryNumbHalf"].Int();
    if (user["defeatNumbHalf"].Exists()) profile.defeatNumbHalf = user["defeatNumbHalf"].Int();
}

void ReadQuests(const Field& quests) {
    for (const std::string& name : quests.Keys()) {
        // The score is read before the name is checked, so a malformed score stops the load even
        // under a name that is no QuestName. Such a name is otherwise skipped.
        const int score = quests[name]["currentScore"].Int();
        const bool rewardGiven = quests[name]["rewardGiven"].BoolOrFalse();
        if (const auto quest = MemberNamed<QuestName>(name)) {
            GameServices::gameServices->Quest(*quest).scoreToPost = score;
            Preferences::SetInt(name + "reward", rewardGiven);
        }
    }
}

void ReadAdBonus(const Field& bonus, PlayerDATA& profile) {
    if (!bonus.Exists()) return;
    if (bonus["superAd"]["timeStamp"].Exists()) profile.currentBonusTimeStamp = bonus["superAd"]["timeStamp"].Long();
    // Once the AdBonus node exists, the bonus itself is required, while its time stamp may be
    // absent.
    profile.currentRewardBonus = bonus["superAd"]["currentBonus"].Float();
}

// The card's name is the prefix of its preference keys, as in name + "lvl". The 64-bit stamp is
// stored as text, and an absent `unlocked` leaves the device's value alone.
void ReadCard(const std::string& name, const Field& card) {
    Preferences::SetInt(name + "lvl", card["lvl"].Int());
    Preferences::SetString(name + "timeStamp", Text(card["timeStamp"].Long()));
    if (card["unlocked"].Exists()) Preferences::SetInt(name + "unlocked", card["unlocked"].Bool());
}

// An ancient's level is kept under `ancient`, and the start of its growth under way is stamped under `defendingTree`,
// where older profiles also raised its level: the higher of the two levels stands.
void ReadAncients(const Field& user) {
    for (AncientType type : AllMembers<AncientType>()) {
        const std::string name = NameOf(type);
        const Field kept = user["ancient"][name], stamped = user["defendingTree"][name];
        std::optional<int> level;
        std::int64_t start = 0;
        if (kept.Exists()) {
            level = kept["lvl"].Int();
            start = kept["timeStamp"].Long();
        }
        // With level 2 under `ancient` and 3 under `defendingTree`, 3 is stored. With neither,
        // `level` stays empty and the level preference is not touched.
        if (stamped["lvl"].Exists()) level = std::max(level.value_or(0), stamped["lvl"].Int());
        // The stamp under `defendingTree` replaces the other one even if it is earlier. A level
        // found without any stamp is stored with a start of 0.
        if (stamped["timeStamp"].Exists()) start = stamped["timeStamp"].Long();
        if (level) Preferences::SetInt(name + "lvl", *level);
        if (level || stamped["timeStamp"].Exists()) Preferences::SetString(name + "timeStamp", Text(start));
    }
}

void ReadCards(const Field& user) {
    ReadAncients(user);

    auto& tracking = DTdatasEvolution::dTdatasEvolution->dtDataTrackingList;
    // Cleared first so that loading again does not list the trees twice.
    tracking.clear();
    for (const std::string& name : user["defendingTree"].Keys()) {
        const Field card = user["defendingTree"][name];
        // Ancients share this node but were handled by ReadAncients, whose merged level ReadCard
        // would overwrite. An entry without a level is no readable card and is passed over.
        if (MemberNamed<AncientType>(name) || !card["lvl"].Exists()) continue;
        ReadCard(name, card);
        tracking.push_back({name, card["lvl"].Int(), card["timeStamp"].Long(), card["unlocked"].BoolOrFalse()});
    }
    for (const std::string& name : user["wardenType"].Keys()) {
        if (!user["wardenType"][name]["lvl"].Exists()) continue;
        ReadCard(name, user["wardenType"][name]);
        Log::Info(name, " is at level ", Preferences::GetInt(name + "lvl"), ", unlocked ",
                  Preferences::GetInt(name + "unlocked"));
    }
}

void ReadHearts(const Field& hearts, PlayerDATA& profile) {
    // Full hearts stand when no node exists. If there is one, both its stamp and its quantity are
    // required.
    profile.currentPlayerLife = PlayerDATA::kFullHearts;
    if (!hearts.Exists()) return;
    profile.lifeTimeStamp = hearts["timestamp"].Long();
    profile.currentPlayerLife = hearts["qty"].Int();
}

// The deck's keys are card names, and each is matched against `all`, so the deck follows the order
// of the keys. A name that matches no card adds nothing.
template <class Card>
std::vector<const Card*> ReadDeck(const Field& decks, DeckType type, const std::vector<const Card*>& all, auto nameOf,
                                  std::initializer_list<int> defaults) {
    std::vector<const Card*> deck;
    for (const std::string& name : decks[NameOf(type)].Keys()) {
        Log::Info("Checking the deck ", NameOf(type), " and card ", name);
        std::ranges::copy_if(all, std::back_inserter(deck), [&](const Card* card) { return nameOf(*card) == name; });
    }
    // The defaults apply when no stored name matched, not just when the deck is absent. They are
    // positions in `all`, so {0, 2} gives the first and third card, and `at` throws if the list is
    // shorter.
    if (deck.empty()) {
        for (int index : defaults) deck.push_back(all.at(index));
    }
    return deck;
}

void ReadDecks(const Field& user, PlayerDATA& profile) {
    profile.dTDeck = ReadDeck(user["Deck"], DeckType::defendingTreeDeck, profile.allDTDatas,
                              [](const ItemData& tree) { return NameOf(tree.dTtype.value()); }, {0, 2});
    profile.wardenDeck = ReadDeck(user["Deck"], DeckType::wardenDeck, profile.allWardenData,
                                  [](const EnnemyData& warden) { return NameOf(warden.wardenCode); }, {0, 1, 2});
    const std::string saber = NameOf(DTtype::saberTree);
    // Without any stored deck or saber tree level, the device's level for that tree is put to 0,
    // replacing what an earlier load may have left there.
    if (!user["Deck"].Exists() && !user["defendingTree"][saber]["lvl"].Exists()) Preferences::SetInt(saber + "lvl", 0);
}

}  // namespace

std::optional<std::string> ReadProfile(const DataNode& user, PlayerDATA& profile) {
    const Field root(user, "");
    try {
        ReadCountersAndStory(root, profile);
        ReadQuests(root["achievement"]);
        ReadAdBonus(root["AdBonus"], profile);
        ReadCards(root);
        ReadHearts(root["playerLife"], profile);
        ReadDecks(root, profile);
    } catch (const Damaged& damaged) {
        return damaged.path;
    }
    DTdatasEvolution::dTdatasEvolution->GetMyTreeCurrentLvl();
    WardenDataEvolve::wardenDataEvolve->GetMyWardenCurrentLvl();
    return std::nullopt;
}
