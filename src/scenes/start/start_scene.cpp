#include "scenes/start/start_scene.h"

#include "platform/skeleton.h"
#include "platform/tween.h"
#include "scenes/start/glade.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/sound.h"

namespace {

void PlayLogo(Skeleton& logo) {
    logo.Play(0, "Intro", false);
    logo.Queue(0, "Idle", true);
    logo.Get<AudioSource>()->PlayOneShot(AudioClip::Load("sounds/logo"));
}

// A tap plays it again.
void AddLogo(GameObject& screen) {
    GameObject& object = AddPanel(screen, "Logo", kClear, Place::Centre({0, 230}, {720, 560})).gameObject();
    auto& logo = object.Add<Skeleton>(Rig::Load("logo"));
    AddAudioSource(object);
    Scenes::OnLoaded().Subscribe(&logo, [&logo](const std::string&) { PlayLogo(logo); });
    auto& replay = object.Add<Button>();
    replay.sinks = false;
    replay.onClick.Subscribe(&logo, [&logo] { PlayLogo(logo); });
}

void AddTagline(GameObject& screen) {
    GameObject& plaque = AddPanel(screen, "Plaque", "ui/panel_inset", Place::Centre({0, -90}, {690, 80})).gameObject();
    AddLabel(plaque, "Tagline", Localised("tagline_id"), Place::Fill({28, 8, 28, 8})).style.wrap = false;
    auto& fade = plaque.Add<CanvasGroup>();
    fade.alpha = 0;
    Tween::Float(fade, 0, 1, 0.6f, [&fade](float alpha) { fade.alpha = alpha; }).WithDelay(1);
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
