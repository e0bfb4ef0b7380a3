#pragma once

// Where the players of a room meet before their battle, or wait for the computer to take the empty seat.
void BuildWaitingScene();
