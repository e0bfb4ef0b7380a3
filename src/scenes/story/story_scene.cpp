#include "scenes/story/story_scene.h"

#include "frontend/tutorial/tutorial_manager.h"
#include "scenes/battle/battle_scene.h"

void BuildStoryScene() {
    BuildBattle({});
    GameObject::Create("TutorialManager").Add<TutorialManager>();
}
