/*
 * Reads the costs, times and level gates of everything that grows, and checks that the tables fit
 * together. The order matters: the mother tree comes first, since its row count limits the gates
 * of the ancients, and the ancients come before the cards, whose gates are limited by the row
 * counts of the ancients in turn. The lists of revealed cards are checked once all the ancients
 * are read. GiveBonuses later hands the wardens' bonus life to the registry.
 */
#include "scenes/balance/growth_table.h"

#include <set>

#include "scenes/balance/checked.h"

namespace {

// 24 * 30 = 720 hours, the longest that any one row may take.
constexpr float kLongestHours = 24 * 30;

// With `whole` the value must be a whole number from 1 up, so the callers' casts to int lose
// nothing. Without it a fraction such as 0.5 passes.
float Hours(const JsonAsset& value, bool whole) {
    const float hours = whole ? static_cast<float>(WholeNumber(value, 1)) : Positive(value);
    if (hours > kLongestHours) value.Fail(Text("must be at most ", kLongestHours, " hours"));
    return hours;
}

// `top` is the number of rows in the table that the gate refers to. With 5 rows, 5 passes and 6
// fails, as no play could reach level 6.
int Gate(const JsonAsset& value, int top) {
    const int level = WholeNumber(value, 1);
    if (level > top) value.Fail(Text("asks for a level above the top one, ", top));
    return level;
}

// The rows of one card; `read` reads a row's own fields.
template <class Row>
std::vector<Row> ReadRows(const JsonAsset& rows, std::initializer_list<std::string_view> fields,
                          const std::function<Row(const JsonAsset&)>& read) {
    std::vector<Row> card;
    for (const JsonAsset& row : rows.Items()) {
        row.AllowOnly(fields);
        card.push_back(read(row));
        // The level is the row's index, set here after `read` has built the row: the first row
        // gets 1 - 1 = 0.
        card.back().lvl = static_cast<int>(card.size()) - 1;
    }
    if (card.empty()) rows.Fail("must have a row");
    return card;
}

// Catches misspelt and surplus names. It does not notice a missing one; the callers look up each
// member of the enum themselves.
template <class Enum>
void Exactly(const JsonAsset& object) {
    for (const auto& [name, value] : object.Members()) {
        if (!MemberNamed<Enum>(name)) value.Fail("names nothing known");
    }
}

// Each card of the kind comes with one ancient row, and the starters with the first.
template <class Code>
void CheckReveals(const JsonAsset& rows, const std::vector<std::vector<Code>>& reveals, std::set<Code> starters) {
    // Shared by all rows, so a card that comes in row 0 and again in row 2 is caught as well as
    // one named twice in the same row.
    std::set<Code> revealed;
    for (std::size_t row = 0; row < reveals.size(); ++row) {
        for (Code code : reveals[row]) {
            if (!revealed.insert(code).second) rows.Fail(Text("brings ", NameOf(code), " twice"));
            // Together with the loop below, which wants each card somewhere, this leaves row 0 as
            // the one place for a starter.
            if (row > 0 && starters.contains(code)) rows.Fail(Text(NameOf(code), " starts in the nest, in row 0"));
        }
    }
    for (Code code : AllMembers<Code>()) {
        if (!revealed.contains(code)) rows.Fail(Text("never brings ", NameOf(code), " into the nest"));
    }
}

template <class Code>
std::vector<Code> ReadNames(const JsonAsset& list) {
    std::vector<Code> codes;
    for (const JsonAsset& name : list.Items()) codes.push_back(Member<Code>(name));
    return codes;
}

}  // namespace

GrowthTable::GrowthTable() {
    const JsonAsset file = JsonAsset::Load("balance/growth.json");
    file.AllowOnly({"trees", "wardens", "mother", "ancients"});

    const JsonAsset motherRows = file.At("mother");
    mother = ReadRows<MotherLvl>(motherRows, {"souls", "hours", "trees"}, [](const JsonAsset& row) {
        const int trees = WholeNumber(row.At("trees"), 0);
        // With the limit at 0, a row that asks for even one tree fails, since the player could not
        // get past it.
        if (trees > kTreesOfANewProfile) {
            row.At("trees").Fail(Text("must be at most ", kTreesOfANewProfile, ": nothing earns trees"));
        }
        return MotherLvl{.soulsCost = WholeNumber(row.At("souls"), 1),
                         .evolveHours = static_cast<int>(Hours(row.At("hours"), true)),
                         .treeNumb = trees};
    });
    // Must be taken before the ancients are read, as it is the limit for their gates.
    const int motherTop = static_cast<int>(mother.size());

    const JsonAsset ancientFile = file.At("ancients");
    Exactly<AncientType>(ancientFile);
    std::map<AncientType, int> ancientTop;
    for (AncientType type : AllMembers<AncientType>()) {
        const JsonAsset rows = ancientFile.At(NameOf(type));
        for (const JsonAsset& row : rows.Items()) {
            row.AllowOnly({"souls", "hours", "mother", "reveals"});
            // The row is added before it is filled, so its level is the size less one. The
            // reference holds because nothing more is added to this vector until the next turn of
            // the loop.
            AncientRow& read = ancients[type].emplace_back();
            read.row = {.ancientType = type,
                        .lvl = static_cast<int>(ancients[type].size()) - 1,
                        .soulsCost = WholeNumber(row.At("souls"), 1),
                        .evolveHours = static_cast<int>(Hours(row.At("hours"), true)),
                        .motherTreeLvl = Gate(row.At("mother"), motherTop)};
            // The kind of ancient decides how the names in `reveals` are read: as trees for the
            // ancient of defense, as wardens otherwise. The other list stays empty.
            if (type == AncientType::ancientOfDefense) {
                read.trees = ReadNames<DTtype>(row.At("reveals"));
            } else {
                read.wardens = ReadNames<WardenCode>(row.At("reveals"));
            }
        }
        if (ancients[type].empty()) rows.Fail("must have a row");
        ancientTop[type] = static_cast<int>(ancients[type].size());
    }
    // The cards are copied out row by row, so that an index in these lists is still the row's
    // number, which CheckReveals needs for the starters.
    std::vector<std::vector<DTtype>> treeReveals;
    std::vector<std::vector<WardenCode>> wardenReveals;
    for (const AncientRow& row : ancients[AncientType::ancientOfDefense]) treeReveals.push_back(row.trees);
    for (const AncientRow& row : ancients[AncientType::ancientOfWarden]) wardenReveals.push_back(row.wardens);
    CheckReveals(ancientFile.At(NameOf(AncientType::ancientOfDefense)), treeReveals,
                 {DTtype::arrowTree, DTtype::canonTree});
    CheckReveals(ancientFile.At(NameOf(AncientType::ancientOfWarden)), wardenReveals,
                 {WardenCode::spikeep, WardenCode::steelant, WardenCode::spidone});

    const JsonAsset treeFile = file.At("trees");
    Exactly<DTtype>(treeFile);
    const int defenseTop = ancientTop[AncientType::ancientOfDefense];
    for (DTtype type : AllMembers<DTtype>()) {
        const JsonAsset rows = treeFile.At(NameOf(type));
        // Hours may be fractions here, unlike those of the mother tree and the ancients. The gate
        // is a level of the ancient of defense.
        trees[type] = ReadRows<TypeToUpgrade>(rows, {"souls", "hours", "ancient"}, [&](const JsonAsset& row) {
            return TypeToUpgrade{.defendingTreeType = type,
                                 .soulsCost = WholeNumber(row.At("souls"), 1),
                                 .evolveHours = Hours(row.At("hours"), false),
                                 .ancientTreeLvl = Gate(row.At("ancient"), defenseTop)};
        });
    }

    const JsonAsset wardenFile = file.At("wardens");
    Exactly<WardenCode>(wardenFile);
    const int wardenTop = ancientTop[AncientType::ancientOfWarden];
    for (WardenCode code : AllMembers<WardenCode>()) {
        const JsonAsset rows = wardenFile.At(NameOf(code));
        WardenCard& card = wardens[code];
        card.rows = ReadRows<WardenToUpgrade>(rows, {"souls", "hours", "ancient", "bonus"}, [&](const JsonAsset& row) {
            // ReadRows calls this once per row, in order, so bonus[i] belongs to rows[i]. The
            // bonus may be 0.
            card.bonus.push_back(WholeNumber(row.At("bonus"), 0));
            return WardenToUpgrade{.soulsCost = WholeNumber(row.At("souls"), 1),
                                   .evolveHours = Hours(row.At("hours"), false),
                                   .ancientTreeLvl = Gate(row.At("ancient"), wardenTop)};
        });
    }
}

// Replaces each warden's list of bonus life as a whole, so whatever the registry held there before
// is gone. It reaches the wardens in this table, which has an entry for each code.
void GrowthTable::GiveBonuses(WardenDataEvolve& wardenLevels) const {
    for (const auto& [code, card] : wardens) wardenLevels.Of(code).lvlBonusLife = card.bonus;
}
