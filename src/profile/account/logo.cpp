#include "profile/account/logo.h"

#include "frontend/flow/scene_index.h"
#include "platform/log.h"
#include "platform/skeleton.h"
#include "profile/player_pref_save.h"

void Logo::Start() {
    chosenBefore_ = !PlayerPrefSave::AuthMethod().empty();
    Get<Skeleton>()->onComplete.Subscribe(this, &Logo::HandleEnd);
}

void Logo::HandleEnd(const std::string& /*animation*/) {
    Log::Debug("an animation ended");
    // A choice made in this very frame has asked for the start scene, which must come first to sign in.
    if (chosenBefore_ && !PlayerPrefSave::AuthMethod().empty()) Scenes::Load(kConnectionScene);
}
