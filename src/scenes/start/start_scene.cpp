#include "scenes/start/start_scene.h"

#include "frontend/audio/audio_manager.h"
#include "platform/skeleton.h"
#include "platform/tween.h"
#include "scenes/start/glade.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/sound.h"

namespace {

void PlayLogo(Skeleton& logo) {
    logo.Play(0, "Intro", false);
    logo.Queue(0, "Idle", true);
}

// A tap plays it again.
void AddLogo(GameObject& screen) {
    GameObject& object = AddPanel(screen, "Logo", kClear, Place::Centre({0, 230}, {720, 560})).gameObject();
    auto& logo = object.Add<Skeleton>(Rig::Load("logo"));
    PlayLogo(logo);
    logo.onEvent.Subscribe(&logo, [flourish = AudioClip::Load("sounds/logo")](const std::string&) {
        AudioManager::audioManager->PlayThisAudioClip(flourish, 1);
    });
    auto& replay = object.Add<Button>();
    replay.sinks = false;
    replay.onClick.Subscribe(&logo, [&logo] { PlayLogo(logo); });
}

void AddTagline(GameObject& screen) {
    Label& tagline = AddLabel(screen, "Tagline", Localised("tagline_id"), Place::Centre({0, -90}, {600, 96}),
                              Theme::kBody.Sized(34));
    tagline.color.a = 0;
    Tween::Tint(tagline, Theme::kCream, 0.6f).WithDelay(1.2f);
}

}  // namespace

void BuildStartScene() {
    MakeCamera();
    MakeSound({"title"});
    GameObject& screen = MakeScreen("StartScreen");
    AddGlade(screen);
    AddLogo(screen);
    AddTagline(screen);
}
