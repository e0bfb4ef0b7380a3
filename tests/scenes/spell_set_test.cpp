/*
 * Replaces or adds one value at a time in spells.json and expects the load to fail with a message
 * that names the file and the key concerned.
 */
#include "scenes/balance/spell_set.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "support/asset_faults.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

TEST(SpellSet, AFaultInASpellNamesTheFileAndThePlace) {
    struct Fault {
        std::string place;
        json value;
        std::string naming;
    };
    // The last row puts a JSON null in the place of a whole spell, the others touch a single key
    // of one.
    const Fault faults[] = {
        {"/IceNova/radius", 0, "radius"},
        {"/ScutisFire/duration", "long", "duration"},
        {"/NaturesBlessing/durration", 4, "durration"},
        {"/NaturesBlessing", nullptr, "NaturesBlessing"},
    };
    for (const auto& [place, value, naming] : faults) {
        EXPECT_THAT(ErrorOfChanged("balance/spells.json", {{place, value}}, [] { SpellSet::Get(); }),
                    testing::AllOf(HasSubstr("spells.json"), HasSubstr(naming)))
            << place;
    }
}

}  // namespace
