#pragma once

// The first thing a player sees: the logo, in the glade.
void BuildStartScene();
