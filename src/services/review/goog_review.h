#pragma once

#include <vector>

#include "platform/graphics/sprite.h"
#include "platform/ui/button.h"

// The lobby's rating prompt. It opens after `winConditions` victories; a rating of four stars or more turns it into the
// invitation to rate the game on the store, which pays 700 souls once and keeps the prompt closed from then on.
class GoogReview : public Component {
public:
    static constexpr int kLowestForTheStore = 4;
    static constexpr int kReward = 700;

    int winConditions = 3;
    Ref<GameObject> Container;
    std::vector<Ref<Button>> starButton;  // first star first, each with an image
    Sprite goodStar;
    Sprite badStar;
    Ref<GameObject> BG1;
    Ref<GameObject> BG2;
    bool updatePlayerLobby = false;
    bool stop = false;
    int starRate = 0;
    int googReviewCount = 0;
    int playerRateComplete = 0;

    // Opens the prompt and, once stars are chosen, sends the rating.
    void AskReview();
    void starPos(const Button& buttonStar);
    // Records the completed rating and pays the reward, the first time only.
    void AskToReview();
    void NotNow() { Container->SetActive(false); }
    void closeReview() { Container->SetActive(false); }

private:
    void Start() override;
};
