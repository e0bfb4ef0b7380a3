#include "profile/account/logo.h"

#include "frontend/flow/scene_index.h"
#include "platform/log.h"
#include "platform/skeleton.h"
#include "profile/player_pref_save.h"

void Logo::Start() {
    Get<Skeleton>()->onComplete.Subscribe(this, &Logo::HandleEnd);
}

void Logo::HandleEnd(const std::string& /*animation*/) {
    Log::Debug("an animation ended");
    if (!PlayerPrefSave::AuthMethod().empty()) Scenes::Load(kConnectionScene);
}
