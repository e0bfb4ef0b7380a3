#pragma once

#include "platform/scene.h"

// A story level's progress: surviving it opens the next one on the story map.
class StoryUnlocker : public Component {
public:
    int worldNumb = 1;  // the level's number, from 1

    // Repeats change nothing.
    void UnlockLvl();
};
