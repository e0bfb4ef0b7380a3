#pragma once

#include <array>

#include "platform/audio.h"
#include "platform/ui.h"

// The battle's clock: counts four minutes down, and makes new wardens tougher and then faster as they run out.
class TimeElapsed : public Component {
public:
    enum class GameStage { stage0, stage1, stage2 };

    Ref<Label> timeTxt;
    Ref<Image> powerImgFill;
    std::array<Sprite, 4> spriteStage;  // of the fill, minute by minute
    Ref<GameObject> gameStage;          // the banner
    Ref<Label> powerTxt;
    Ref<Image> powerIconImg;
    std::array<Sprite, 2> powerIconStage;
    AudioClip stageSound;

    float timer = 0;  // seconds since the battle began
    GameStage currentGameStage = GameStage::stage0;

    std::string tempTimer() const;
    void DisplayNewStage(Sprite powerIconStage_i, std::string powerName_i);
    void HideStage();

private:
    void Update() override;
    void Enter(GameStage stage, const char* nameKey);
    Routine wait();

    int secondsShown_ = -1;
};
