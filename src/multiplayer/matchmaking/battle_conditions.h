#pragma once

#include "battle/player_info.h"
#include "platform/ui.h"

enum class BattleOptions { alwaysAsk, half, full };

// A battle-mode button of the lobby: locked until the story allows its mode, refused without a heart, and otherwise
// the start of matchmaking. On the mode-choice button it opens the choice, or starts the player's usual mode.
class BattleConditions : public Component {
public:
    static constexpr auto kBattleOptionsKey = "battleOptions";

    bool halfMode = false;
    bool fullMode = false;
    bool fullDefMode = false;
    std::string sceneToLoad;
    GroundType groundType = GroundType::full;
    Ref<GameObject> searchingAnimation;
    Ref<Image> conditionsBG;
    Ref<Label> conditions_TMP;
    Ref<GameObject> needATreePanel;
    Ref<Label> timeRemainingTMP;
    Sprite fullModeLocked;
    Ref<Image> coverBattle;
    Sprite battleBGSpriteLocked;
    BattleOptions battleOptions = BattleOptions::alwaysAsk;

    void LaunchBattle();
    bool TreeAvailable();
    void InitConnexion();
    bool Locked() const { return locked_; }

private:
    void Start() override;
    void Lock(const std::string& text, bool ownImage);

    bool locked_ = false;
};
