#pragma once

// The story's levels on the full ground.
void BuildStoryScene();
