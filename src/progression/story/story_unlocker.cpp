#include "progression/story/story_unlocker.h"

#include "profile/player_pref_save.h"

void StoryUnlocker::UnlockLvl() {
    if (!PlayerPrefSave::playerPrefSave) return;
    const std::string key = NameOf(KeyPref::world);
    if (Preferences::GetInt(key) < worldNumb + 1) PlayerPrefSave::SaveIntPref(key, worldNumb + 1);
}
