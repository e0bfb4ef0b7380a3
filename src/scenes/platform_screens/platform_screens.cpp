/*
 * Builds one screen that outlives scene changes and holds the platform's three dialogs; a second
 * call finds it by name and does nothing.
 */
#include "scenes/platform_screens/platform_screens.h"

#include "scenes/platform_screens/name_prompt.h"
#include "scenes/platform_screens/service_lists.h"
#include "scenes/widgets/basics.h"

void MakePlatformScreens() {
    constexpr auto kName = "PlatformScreens";
    constexpr int kOverEveryScene = 500;
    if (FindByName(kName)) return;
    GameObject& screen = MakeScreen(kName, kOverEveryScene);
    screen.KeepAcrossScenes();
    AddAchievementsScreen(screen);
    AddScoresScreen(screen);
    AddNamePrompt(screen);
}
