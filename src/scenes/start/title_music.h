#pragma once

// Starts the title music, unless it is playing. It goes on through the start-up scenes and ends with the last of them.
void MakeTitleMusic();
