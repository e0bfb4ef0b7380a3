/*
 * Puts together the start screen from back to front: glade, logo, tagline and a hidden sign-in
 * chooser. The long-lived objects come after the chooser because the account among them keeps a
 * reference to it. The platform's own screens are made last.
 */
#include "scenes/start/start_scene.h"

#include "platform/skeleton.h"
#include "platform/tween.h"
#include "profile/account/choose_auth.h"
#include "profile/account/logo.h"
#include "scenes/platform_screens/platform_screens.h"
#include "scenes/start/glade.h"
#include "scenes/start/singletons.h"
#include "scenes/start/title_music.h"
#include "scenes/widgets/controls.h"
#include "scenes/widgets/sound.h"

namespace {

void AnimateLogo(Skeleton& logo) {
    // The intro plays once, and the idle queued on the same track takes over and loops.
    logo.Play(0, "Intro", false);
    logo.Queue(0, "Idle", true);
    logo.gameObject().Add<Logo>();
    AudioSource& flourish = AddAudioSource(logo.gameObject());
    // The sound waits for the scene's loaded event, because the scene is still being built at this
    // point.
    Scenes::OnLoaded().Subscribe(
        &flourish, [&flourish](const std::string&) { flourish.PlayOneShot(AudioClip::Load("sounds/logo")); });
}

void AddTagline(GameObject& screen) {
    GameObject& plaque = AddPanel(screen, "Plaque", "ui/panel_inset", Place::Centre({0, -90}, {690, 80})).gameObject();
    AddLabel(plaque, "Tagline", Localised("tagline_id"), Place::Fill({28, 8, 28, 8})).style.wrap = false;
    auto& fade = plaque.Add<CanvasGroup>();
    // Set to zero straight away, as the tween waits a second before it starts. The plaque is clear
    // for that second and fully visible after about 1.6.
    fade.alpha = 0;
    Tween::Float(fade, 0, 1, 0.6f, [&fade](float alpha) { fade.alpha = alpha; }).WithDelay(1);
}

// Starts hidden and is returned, so that the account can be given the panel to show.
GameObject& AddChooser(GameObject& screen) {
    GameObject& panel = AddBox(screen, "ChooseAuth", Place::Centre({0, -290}, {440, 128}));
    auto& chooser = panel.Add<ChooseAuth>();
    AddButton(panel, "SignIn", Localised("signIn_id"), Place::Fill())
        .onClick.Subscribe(&chooser, &ChooseAuth::AuthWithGoogle);
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildStartScene() {
    MakeCamera();
    MakeTitleMusic();
    GameObject& screen = MakeScreen("StartScreen");
    AddGlade(screen);
    AnimateLogo(AddLogo(screen));
    AddTagline(screen);
    MakeSingletons(AddChooser(screen));
    MakePlatformScreens();
}
