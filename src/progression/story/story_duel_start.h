#pragma once

#include "battle/player_info.h"
#include "frontend/intro/panel_initializing.h"
#include "opponent/bot_chat_noir.h"

// Opens a story level against the computer: the computer takes its profile for the battle's ground and its side, and
// the curtain presents both players before it lifts.
class StoryDuelStart : public Component {
public:
    void Set(BotChatNoir& rival, PanelInitializing& intro) {
        rival_ = rival;
        intro_ = intro;
    }

private:
    void Start() override {
        rival_->StartInit(PlayerInfo::playerInfo->groundType);
        PlayerInfo::playerInfo->myOpponentName = rival_->botPlayer.botName;
        intro_->PresentBattle();
    }

    Ref<BotChatNoir> rival_;
    Ref<PanelInitializing> intro_;
};
