#pragma once

#include "platform/ui.h"

// The curtain before a battle: both players' names slide in round a "VS", and against the computer it lifts by itself
// after two seconds and lets the computer start.
class PanelInitializing : public Component {
public:
    Ref<Image> leagueType;
    Ref<Image> arrowLeft;
    Ref<Image> arrowRight;
    Ref<Label> vsTxt;
    Ref<RectTransform> player1InfoContainer;
    Ref<Label> player1name;
    Ref<Image> player1icon;
    Ref<RectTransform> player2InfoContainer;
    Ref<Label> player2name;
    Ref<Image> player2icon;
    Color panelInitColor = Color::Bytes(33, 48, 31);
    Color player1iconColor = kWhite;
    Color player2iconColor = kWhite;
    Color leagueTypeColor = kWhite;

    Vec2 player1InfoContainerDestination;
    Vec2 player2InfoContainerDestination;
    bool liftsAlone = false;  // a story level whose guide starts the computer: the panel lifts without it

    void PresentBattle();
    void FadeAndStart();
    // Both names at their places at once.
    void TestPanel();

private:
    void EndOfSlide();
    Routine Wait();
};
