/*
 * Breaks one value at a time in the card files under balance/ and expects the load to fail with a
 * message that names both the file and the faulty spot. Each row gives the file, a JSON pointer to
 * the value, its replacement and the words to look for.
 */
#include "scenes/balance/card_set.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/asset_faults.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

TEST(CardSet, AFaultInACardNamesItsFileAndItsPlace) {
    struct Fault {
        std::string file, place;
        json value;
        std::string naming;
    };
    // Indices in the pointers count from 0, so levels/1 is the second row. {9, 3} becomes a JSON
    // array, as nlohmann builds an object only from pairs that begin with a string.
    const Fault faults[] = {
        {"trees.json", "/arrowTree/attack", "Fire", "Arrow, Bullet, Steel, Magic"},
        {"trees.json", "/arrowTree/levels", json::array(), "three rows"},
        {"trees.json", "/canonTree/levels/1/cost", 2.5, "cost"},
        {"trees.json", "/canonTree/levels/0/damage", {9, 3}, "damage"},
        {"trees.json", "/manaTree/levels/2/missileSpeed", 0.1, "too slow"},
        {"trees.json", "/saberTree/meele", true, "meele"},
        {"wardens.json", "/wardens/firebat/life", 0, "firebat"},
        {"wardens.json", "/wardens/spidone/speed", "fast", "speed"},
        {"wardens.json", "/damageByArmor/Stone", json::object(), "Arrow"},
    };
    for (const auto& [file, place, value, naming] : faults) {
        EXPECT_THAT(ErrorOfChanged(std::string("balance/") + file, {{place, value}}, [] { CardSet::Get(); }),
                    testing::AllOf(HasSubstr(file), HasSubstr(naming)))
            << place;
    }
}

}  // namespace
