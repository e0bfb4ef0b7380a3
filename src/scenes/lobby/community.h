#pragma once

#include "platform/scene.h"

// The prompt that asks for a rating after some victories, and leads a good one to the store.
GameObject& AddRatingPrompt(GameObject& screen);
// The community news, read from the backend's "news" node, which opens by itself at the first lobby and every sixth.
GameObject& AddCommunityNews(GameObject& screen);
