#include "services/review/community_news.h"

#include "frontend/menus/menu_nav.h"
#include "profile/player_pref_save.h"

void CommunityNews::Start() {
    NewsPath = "newsPath";
    countDown = Preferences::GetInt(NewsPath);
    if (countDown <= 0) {
        if (MenuNav* navigation = gameObject().GetInChildren<MenuNav>(Among::all)) navigation->OpenPanel();
        countDown = kCountDown;
    } else {
        --countDown;
    }
    PlayerPrefSave::SaveIntPref(NewsPath, countDown);
}
