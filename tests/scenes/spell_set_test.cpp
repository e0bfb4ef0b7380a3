#include "scenes/balance/spell_set.h"

#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/stage.h"

namespace {

using nlohmann::json;
using testing::HasSubstr;

TEST(SpellSet, AFaultInASpellNamesTheFileAndThePlace) {
    struct Fault {
        std::string place;
        json value;
        std::string naming;
    };
    const Fault faults[] = {
        {"/IceNova/radius", 0, "radius"},
        {"/ScutisFire/duration", "long", "duration"},
        {"/NaturesBlessing/durration", 4, "durration"},
        {"/NaturesBlessing", nullptr, "NaturesBlessing"},
    };
    for (const auto& [place, value, naming] : faults) {
        json spells = json::parse(std::ifstream(InstalledAssets() / "balance" / "spells.json"));
        spells[json::json_pointer(place)] = value;
        Stage stage;
        stage.WriteAsset("balance/spells.json", spells.dump());
        EXPECT_THAT(ErrorOf([] { SpellSet::Get(); }), testing::AllOf(HasSubstr("spells.json"), HasSubstr(naming)))
            << place;
    }
}

}  // namespace
