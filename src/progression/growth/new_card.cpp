/*
 * Plays the reveal of a new card as a chain of tweens, each step started by the end of the one
 * before: PresentNewUnit slides the title, PresentCard grows and turns the card, and
 * OnPresentDoHighlight opens the highlight. ShowNewCard fills in the picture and name and starts
 * the chain; a click hides the parts and closes the panel. The component's own object is not
 * switched off by Hide, so it can be shown again.
 */
#include "progression/growth/new_card.h"

#include "battle/panels/ui_close.h"
#include "frontend/menus/menu_nav.h"
#include "platform/game_time.h"
#include "platform/tween.h"

namespace {

// Out of 255, so the overlay is about 81 percent opaque.
constexpr std::uint8_t kOverlayAlpha = 206;
constexpr int kTurns = 3;

}  // namespace

void NewCard::Start() {
    cardMat = Get<Image>();
    cardButton = Get<Button>();
    cardButton->onClick.Subscribe(this, &NewCard::ClickToClose);
    if (particleSystemm) particleSystemm->Stop();
    audioSource = Get<AudioSource>();
    // Returning here skips Hide, which would switch off the very parts that the reveal animates.
    if (showAtStart) return PresentNewUnit();
    Hide();
}

void NewCard::Hide() {
    // A transparent image can still catch clicks, so the overlay must stop being a raycast target
    // as well as lose its colour.
    cardMat->raycastTarget = false;
    cardMat->color = Color{0, 0, 0, 0};
    for (Image* part : {card.Get(), hightlight.Get(), cardTitle.Get()}) part->gameObject().SetActive(false);
}

void NewCard::ShowNewCard(const Sprite& cardSprite_i, const std::string& cardName_i) {
    card->sprite = cardSprite_i;
    cardMat->raycastTarget = true;
    cardMat->color = Color{0, 0, 0, kOverlayAlpha / 255.f};
    card->gameObject().SetActive(true);
    hightlight->gameObject().SetActive(true);
    cardNametmp->text = cardName_i;
    cardTitle->gameObject().SetActive(true);
    if (particleSystemm) particleSystemm->Stop();
    if (auto navigation = Get<MenuNav>()) navigation->OpenPanel();
    PresentNewUnit();
}

void NewCard::ClickToClose() {
    // Closed, the panel lets the lobby be played again.
    Hide();
    if (closeBehaviour) {
        if (auto close = Get<UIclose>()) close->ClosePanel();
    } else if (auto navigation = Get<MenuNav>()) {
        navigation->ClosePanel();
    }
}

void NewCard::PresentNewUnit() {
    // Card and highlight start at zero scale, so they stay invisible until their own step of the
    // chain, even though their objects are already active.
    card->gameObject().SetLocalScale({0, 0});
    hightlight->gameObject().SetLocalScale({0, 0});
    card->gameObject().SetYaw(0);
    PlayOnce(showClip);
    cardTitle->gameObject().SetLocalPosition({0, 0});
    Tween::MoveLocal(cardTitle->gameObject(), Axis::y, kTitleRise, 0.5f).OnComplete(this, &NewCard::PresentCard);
}

void NewCard::PresentCard() {
    Tween::Scale(card->gameObject(), 1.2f, 0.5f);
    // Three loops of 0.4 seconds last 1.2 seconds, longer than the 0.5 seconds of growth, so the
    // card has reached its size when the highlight step begins.
    Tween::Yaw(card->gameObject(), 180, 0.4f).WithLoops(kTurns).OnComplete(this, &NewCard::OnPresentDoHighlight);
}

void NewCard::OnPresentDoHighlight() {
    if (particleSystemm) particleSystemm->Play();
    // Drops the card from the 1.2 it grew to back to its normal size as the highlight opens behind
    // the burst.
    card->gameObject().SetLocalScale({1, 1});
    Tween::Scale(hightlight->gameObject(), 1.1f, 0.5f);
    PlayOnce(giveClip);
}

void NewCard::PresentNewCard() {
    presentingDuration -= Time::DeltaTime();
    if (presentingDuration <= 0) presentationEnded = true;
}

void NewCard::PlayOnce(const AudioClip& clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
}
