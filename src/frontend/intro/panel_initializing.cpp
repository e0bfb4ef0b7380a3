/*
 * `PresentBattle` notes where both name containers rest, puts them aside and slides them back
 * while the arrows unfold. The end of the slide shows the icons and starts a pause. After it the
 * panel lifts by itself if `liftsAlone` is set or the computer is playing; otherwise it stays
 * until something calls `FadeAndStart`.
 */
#include "frontend/intro/panel_initializing.h"

#include "battle/player_info.h"
#include "opponent/bot_chat_noir.h"
#include "platform/tween.h"

namespace {

constexpr float kMoveSeconds = 0.7f;
constexpr float kOffstage = 8;  // world units
constexpr float kPauseSeconds = 2;
constexpr Color kClearWhite = kWhite.WithAlpha(0);

}  // namespace

void PanelInitializing::PresentBattle() {
    for (GameObject* part : {&arrowLeft->gameObject(), &arrowRight->gameObject(), &player1InfoContainer->gameObject(),
                             &player2InfoContainer->gameObject(), &leagueType->gameObject(), &vsTxt->gameObject()})
        part->SetActive(true);
    // The containers must stand at their resting places when this is called: the positions read
    // here become the targets of the slide and of `TestPanel`.
    player1InfoContainerDestination = player1InfoContainer->gameObject().Position();
    player2InfoContainerDestination = player2InfoContainer->gameObject().Position();
    Image& background = *Get<Image>();
    background.color = panelInitColor;
    // While the panel is up it catches the pointer, so that taps do not reach what lies behind it.
    background.raycastTarget = true;
    player1name->text = player2name->text = vsTxt->text = "";

    // Each container starts eight units to one side: one that rests at x = -3 starts at 5 for the
    // first player and at -11 for the second.
    player1InfoContainer->gameObject().SetPosition(player1InfoContainerDestination + Vec2{kOffstage, 0});
    player2InfoContainer->gameObject().SetPosition(player2InfoContainerDestination - Vec2{kOffstage, 0});
    // The arrows keep their width but start with no height, and the tween below unfolds them.
    for (Image* arrow : {arrowLeft.Get(), arrowRight.Get()})
        arrow->gameObject().SetLocalScale({arrow->gameObject().LocalScale().x, 0});
    player1icon->color = player2icon->color = kClearWhite;

    // Both slides last equally long, so one callback is enough to mark the end of the two.
    Tween::Move(player1InfoContainer->gameObject(), player1InfoContainerDestination, kMoveSeconds)
        .OnComplete(this, &PanelInitializing::EndOfSlide);
    Tween::Move(player2InfoContainer->gameObject(), player2InfoContainerDestination, kMoveSeconds);
    vsTxt->text = "VS";
    for (Image* arrow : {arrowLeft.Get(), arrowRight.Get()})
        Tween::Scale(arrow->gameObject(), Axis::y, 1, kMoveSeconds);
    player1name->text = PlayerInfo::playerInfo->myName;
    player2name->text = PlayerInfo::playerInfo->myOpponentName;
}

void PanelInitializing::EndOfSlide() {
    player1icon->color = player2icon->color = kWhite;
    StartRoutine(Wait());
}

Routine PanelInitializing::Wait() {
    co_await Seconds(kPauseSeconds);
    // Tested before the computer is, so that a guided level lifts the panel without calling
    // `InitSoloMode` here.
    if (liftsAlone) co_return FadeAndStart();
    if (!BotChatNoir::Playing()) co_return;
    FadeAndStart();
    BotChatNoir::botChatNoir->InitSoloMode();
}

// All the tweens last 0.7 seconds and run side by side, so the end of the last one stands for the
// end of them all.
void PanelInitializing::FadeAndStart() {
    Tween::Scale(gameObject(), 2, kMoveSeconds);
    Tween::Tint(player1icon, player1iconColor.WithAlpha(0), kMoveSeconds);
    Tween::Tint(player2icon, player2iconColor.WithAlpha(0), kMoveSeconds);
    Tween::Tint(Get<Image>(), panelInitColor.WithAlpha(0), kMoveSeconds);
    Tween::Tint(leagueType, leagueTypeColor.WithAlpha(0), kMoveSeconds);
    vsTxt->text = "";
    Tween::Move(arrowLeft->gameObject(), arrowLeft->gameObject().Position() - Vec2{kOffstage, 0}, kMoveSeconds);
    // The object is switched off only on completion; doing so at once would hide the fade.
    Tween::Move(arrowRight->gameObject(), arrowRight->gameObject().Position() + Vec2{kOffstage, 0}, kMoveSeconds)
        .OnComplete(this, [this] { gameObject().SetActive(false); });
}

void PanelInitializing::TestPanel() {
    player1InfoContainer->gameObject().SetPosition(player1InfoContainerDestination);
    player2InfoContainer->gameObject().SetPosition(player2InfoContainerDestination);
}
