#pragma once

// The first thing a player sees: the logo and, on a first launch, the way to sign in.
void BuildStartScene();
