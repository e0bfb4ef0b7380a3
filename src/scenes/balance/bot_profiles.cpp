#include "scenes/balance/bot_profiles.h"

#include "platform/per_engine.h"
#include "scenes/balance/checked.h"

namespace {

std::vector<BotPlayer> ReadProfiles(const JsonAsset& list) {
    std::vector<BotPlayer> profiles;
    for (const JsonAsset& profile : list.Items()) {
        profile.AllowOnly({"name", "level"});
        if (profile.At("name").String().empty()) profile.At("name").Fail("must not be empty");
        profiles.push_back({.botName = profile.At("name").String(), .botLvl = Member<BotLvl>(profile.At("level"))});
    }
    if (profiles.empty()) list.Fail("must hold a profile");
    return profiles;
}

}  // namespace

const BotProfiles& BotProfiles::Get() {
    return PerEngine<BotProfiles>();
}

BotProfiles::BotProfiles() {
    const JsonAsset file = JsonAsset::Load("balance/bots.json");
    file.AllowOnly({"full", "half"});
    full = ReadProfiles(file.At("full"));
    half = ReadProfiles(file.At("half"));
    if (half.size() != full.size()) file.At("half").Fail("must have as many profiles as \"full\"");
}
