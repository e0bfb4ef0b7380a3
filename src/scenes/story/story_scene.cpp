#include "scenes/story/story_scene.h"

#include "scenes/start/glade.h"
#include "scenes/widgets/basics.h"

void BuildStoryScene() {
    MakeCamera();
    AddGlade(MakeScreen("StoryScreen"));
}
