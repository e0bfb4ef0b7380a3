#pragma once

#include "battle/player_info.h"
#include "frontend/intro/panel_initializing.h"
#include "opponent/bot_chat_noir.h"

// Opens a story level against the computer: the computer takes its profile for the battle's ground and its side, and
// the curtain presents both players before it lifts. A level whose guide says when the rival begins leaves it to its
// guide.
class StoryDuelStart : public Component {
public:
    void Set(BotChatNoir& rival, PanelInitializing& intro, bool startedByGuide = false) {
        rival_ = rival;
        intro_ = intro;
        startedByGuide_ = startedByGuide;
    }

private:
    void Start() override {
        startedByGuide_ ? rival_->ChooseSoloProfile() : rival_->StartInit(PlayerInfo::playerInfo->groundType);
        intro_->liftsAlone = startedByGuide_;
        PlayerInfo::playerInfo->myOpponentName = rival_->botPlayer.botName;
        intro_->PresentBattle();
    }

    Ref<BotChatNoir> rival_;
    Ref<PanelInitializing> intro_;
    bool startedByGuide_ = false;
};
