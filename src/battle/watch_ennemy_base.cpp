/*
 * Switches one camera between two stored positions at each press of the button, and recolours the
 * button to match. Start records the home position; StartInitNetwork records the other one and
 * connects the button, so it must run before a press has any effect. Offline Start calls it
 * itself.
 */
#include "battle/watch_ennemy_base.h"

#include "battle/brief_text.h"
#include "battle/panels/ui_close.h"
#include "battle/panels/ui_trash.h"
#include "frontend/audio/master_source.h"
#include "frontend/menus/ratio_adapter.h"
#include "frontend/text/text_localiser_ui.h"
#include "platform/log.h"

namespace {

constexpr Color kWatching = Color::Bytes(255, 0, 0);
constexpr Color kAtHome = Color::Bytes(0, 202, 255);
constexpr Vec2 kTallScreenLift{0, 1};

}  // namespace

void WatchEnnemyBase::Start() {
    cameraPlayerPosition = cameraPlayer->gameObject().Position();
    audioSource = AddAudioSource(gameObject());
    if (!useNetwork) StartInitNetwork();
}

void WatchEnnemyBase::StartInitNetwork() {
    auto& click = Get<Button>()->onClick;
    // Removing the handler first keeps a repeated call from subscribing it twice, which would move
    // the camera there and back in one press.
    click.Unsubscribe(this);
    click.Subscribe(this, &WatchEnnemyBase::ChangeCameraLocation);
    cameraEnnemyPosition = cameraEnnemy->Position();
    if (ratioAdapter && ratioAdapter->ratioIsAdapt) cameraEnnemyPosition += kTallScreenLift;
}

void WatchEnnemyBase::ChangeCameraLocation() {
    StartRoutine(NotePress());
    audioSource->PlayOneShot(UIclic);
    if (uItrash->selectedTower) uiClose->ClosePanel();
    watchingEnnemy ? CameraPlayerPosition() : CameraEnnemyPosition();
}

Routine WatchEnnemyBase::NotePress() {
    watchClic = true;
    co_await Seconds(2);
    watchClic = false;
}

void WatchEnnemyBase::CameraEnnemyPosition() {
    // A camera that is not exactly at home stays put, and `watchingEnnemy` stays false, so the
    // next press tries this way again.
    if (cameraPlayer->gameObject().Position() != cameraPlayerPosition) return;
    Log::Info("Watching enemy");
    cameraPlayer->gameObject().SetPosition(cameraEnnemyPosition);
    watchingEnnemy = true;
    Get<Image>()->color = kWatching;
    StartRoutine(ShowBriefly(mainTxt, TextLocaliserUI::TranslateDynamically("watching_id")));
}

void WatchEnnemyBase::CameraPlayerPosition() {
    Get<Image>()->color = kAtHome;
    cameraPlayer->gameObject().SetPosition(cameraPlayerPosition);
    watchingEnnemy = false;
}
