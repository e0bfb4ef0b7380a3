#pragma once

#include "platform/audio.h"
#include "platform/skeleton.h"
#include "platform/ui.h"

// The victory screen: a fade to black, the crest, up to three stars given one after another, and the way on.
class Victory : public Component {
public:
    static constexpr float kFadeSeconds = 2;
    static constexpr float kStarSeconds = 0.5f;  // between two stars, and from the last to the continue button

    Ref<Image> bGImg;
    Ref<Skeleton> victoryAnim;  // plays "animation", then "Idle"
    Ref<Label> victoryTxt;
    Ref<Label> stepNameTxt;
    Ref<Label> tutorialCompleteTxt;
    Ref<GameObject> plancheWin;
    Ref<GameObject> battleFigures;  // shown in the battle layout once an online battle's figures are written in it
    // A slot's particle effect, if it has one, bursts when its star is given.
    Ref<Image> star1;
    Ref<Image> star2;
    Ref<Image> star3;
    Sprite star;
    Sprite starBlack;
    Ref<Image> panelEnd;
    Ref<Button> continueButton;
    AudioClip victoryClip;
    AudioClip starSound;
    AudioClip winAudioClip;

    bool multiplayer = false;  // a battle layout was shown; its stars count toward the five-star bonus
    int starNumb = 0;          // given in this showing
    bool tutorial = false;     // this showing is a story victory

    // True selects the story layout and bookkeeping.
    void ShowVictory(bool tutorial_i);
    // Opens the scene's reward chest, if it has one, and otherwise moves on.
    void Continue();
    // The map, the next story level, or the lobby.
    void NextScene();
    // Empties the stars, for a level played again in the same scene.
    void ResetVictory();

    void EnableAllUI(bool enableState_i);
    void EnableBattleVictory();
    void EnableTutorialVictory();

private:
    void Awake() override;
    void Start() override;
    Routine FadeWin();
    Routine GiveStars();
    void GiveStar(int number);
    bool Deserves(int number) const;
    void SaveToCloud() const;
    Image& Slot(int number) const;

    Ref<AudioSource> audioSource;
};
