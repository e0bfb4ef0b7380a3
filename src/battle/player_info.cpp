/*
 * Lets one PlayerInfo claim the singleton and destroys the whole object of another that tries. Ui
 * expects the tagged interface object and the named one below it to exist.
 */
#include "battle/player_info.h"

#include "battle/layers.h"
#include "platform/log.h"

void PlayerInfo::Awake() {
    if (playerInfo.Claim(this)) return;
    Log::Error("A second PlayerInfo is destroyed");
    Destroy(gameObject());
}

GameObject& PlayerInfo::Ui(std::string_view name) {
    return *FindByTag(Tag::kUIPlayer)->FindBelow(name);
}
